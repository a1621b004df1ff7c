#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// An answer button of the duel: a skill's name; a tap reports its index.
class AT_Task5_JYZJ_QiPao_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Task5_JYZJ_QiPao_XA>& f);

    void Init(const std::string& font, int index, std::function<void(int)> onclick,
              const std::string& wenzi);
    // Grows in (0.25 s), then its text shows.
    void Show();
    // Its text goes, then it shrinks away (0.25 s, out-back).
    void Hide();

    engine::Handle<engine::Button> btn_QiPao;
    engine::Handle<engine::Text> txt_Wenzi;
    int index = 0;

private:
    std::function<void(int)> onClick_;
    bool bound_ = false;
};
