#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class TC_Game3_LP_HZ;

// The colours of the colouring game; its colour buttons are numbered alike.
enum class ColorType : int { white = 0, red = 1, green = 2, yellow = 3 };

// One part of the colouring picture: its colour and its neighbours. A tap
// recolours it and, through neighbours of its old colour, every part joined
// to it (the panel runs the fill).
class TC_PartsColorServices_LP_HZ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_PartsColorServices_LP_HZ>& f);

    // Indexed by ColorType, out of 255.
    static constexpr std::array<engine::Color, 4> fourColors = {
        engine::Color{1, 1, 1, 1}, engine::Color{1, 146 / 255.f, 218 / 255.f, 1},
        engine::Color{160 / 255.f, 230 / 255.f, 131 / 255.f, 1},
        engine::Color{237 / 255.f, 211 / 255.f, 126 / 255.f, 1}};

    void OnCreate() override;

    // The fill from this part in colour `index`.
    void SetColor(int index);
    // The start colour and type back.
    void ReSetColor();
    // The image painted in `index` (the type left alone).
    void Paint(int index);

    ColorType colorType = ColorType::white;
    std::vector<engine::Handle<TC_PartsColorServices_LP_HZ>> adjacentELe;
    engine::Handle<engine::Image> img;
    engine::Handle<TC_Game3_LP_HZ> tC_Game3_LP_HZ;
    engine::Color startColor;
    ColorType startColorType = ColorType::white;
    bool isAlreadSet = false;
};
