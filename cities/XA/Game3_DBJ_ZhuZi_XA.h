#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// A pillar of the pillar path: it blinks green, reports its taps and holds
// a figure on its stand point.
class Game3_DBJ_ZhuZi_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game3_DBJ_ZhuZi_XA>& f);

    // Each call binds once more, as the task's every start does.
    void Init(int pillar, std::function<void(int)> action);
    // After `interval` s to green over 0.5 s, back to white over 0.5 s.
    void Blink(float interval);
    // The figure stands on the pillar.
    void SetObject(engine::Node* figure);

    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> img_Zhuzi;
    int index = 0;
    engine::Handle<engine::Node> peopelPos;
};
