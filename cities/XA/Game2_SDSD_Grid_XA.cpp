/*
 * Draws one cell and plays its colour flashes. Init places the cell, stores its index and hooks
 * its button. The delayed SetColor and SetShankColor both go through Flash, which keeps its
 * running sequence in seq and returns to deaufltColor. The plain SetColor touches only the image,
 * so a caller that wants its colour to stay kills seq first.
 */
#include "cities/XA/Game2_SDSD_Grid_XA.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

void Game2_SDSD_Grid_XA::Describe(engine::Fields<Game2_SDSD_Grid_XA>& f) {
    using T = Game2_SDSD_Grid_XA;
    f.Field("index", &T::index);
    f.Field("btn", &T::btn);
    f.Field("img", &T::img);
}

Game2_SDSD_Grid_XA* Game2_SDSD_Grid_XA::Init(engine::Vec3 position, int cellIndex,
                                             std::function<void(int)> action,
                                             engine::Color colour) {
    GetNode()->SetActive(true);
    GetNode()->SetLocalPosition(position);
    index = cellIndex;
    SetImage(colour);
    if (engine::Button* b = btn.Get())
        b->Clicked().Add(engine::Guard(this, [this, action = std::move(action)] {
            if (action) action(index);
        }));
    return this;
}

void Game2_SDSD_Grid_XA::SetImage(engine::Color colour) {
    // Kept as the colour a flash returns to. The plain SetColor leaves it alone, so an uncovered
    // cell still goes back to this one after its next flash.
    deaufltColor = colour;
    SetColor(colour);
}

void Game2_SDSD_Grid_XA::SetColor(engine::Color colour) {
    if (engine::Image* i = img.Get()) i->SetColor(colour);
}

void Game2_SDSD_Grid_XA::SetColor(float delay, float showTime, engine::Color colour,
                                  std::function<void()> callback) {
    // A single loop lasts twice showTime after the delay: with 2 s and 0.8 s it ends at 3.6 s.
    Flash(delay, 1, showTime, colour, std::move(callback));
}

void Game2_SDSD_Grid_XA::SetShankColor(int loops, float showTime, engine::Color colour,
                                       std::function<void()> callback) {
    Flash(0, loops, showTime, colour, std::move(callback));
}

void Game2_SDSD_Grid_XA::Flash(float delay, int loops, float showTime, engine::Color colour,
                               std::function<void()> callback) {
    // A flash still running would otherwise compete with the new one for the image's colour.
    seq.Kill();
    engine::Image* i = img.Get();
    if (!i) {
        // Without an image the callback still runs, at once and without the delay, so a phase
        // chained on it is not lost.
        if (callback) callback();
        return;
    }
    // The delay comes once, before the first loop.
    seq = tw::NewSequence()
              .Append(tw::ColorTo(i, colour, showTime))
              .Append(tw::ColorTo(i, deaufltColor, showTime))
              .SetLoops(loops)
              .SetDelay(delay)
              .SetTarget(this);
    if (callback) seq.OnComplete(std::move(callback));
}

QV_COMPONENT(Game2_SDSD_Grid_XA);
