#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// A cell of the colour grid: its colour shows for a while and returns to
// its default (covered) colour.
class Game2_SDSD_Grid_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game2_SDSD_Grid_XA>& f);

    Game2_SDSD_Grid_XA* Init(engine::Vec3 position, int cellIndex, std::function<void(int)> action,
                             engine::Color colour);
    void SetImage(engine::Color colour);
    void SetColor(engine::Color colour);
    // After `delay` s to `colour` over showTime, back over showTime.
    void SetColor(float delay, float showTime, engine::Color colour,
                  std::function<void()> callback);
    // To `colour` and back, `loops` times.
    void SetShankColor(int loops, float showTime, engine::Color colour,
                       std::function<void()> callback);

    int index = -1;
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> img;
    engine::Color deaufltColor;
    engine::Sequence seq;

private:
    void Flash(float delay, int loops, float showTime, engine::Color colour,
               std::function<void()> callback);
};
