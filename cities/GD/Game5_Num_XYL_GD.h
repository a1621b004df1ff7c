#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// One number button of the flower code, highlighted while its row shows.
class Game5_Num_XYL_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game5_Num_XYL_GD>& f);

    static constexpr engine::Color kShown{0.20392157f, 0.34509805f, 0.49019608f, 1};

    void InitNum(std::function<void()> action);
    void HideColor();
    void ShowColor();

    engine::Handle<engine::Button> btn_CLickNum;

private:
    void SetColor(engine::Color c);
};
