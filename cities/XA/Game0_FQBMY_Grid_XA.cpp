/*
 * Pulses a marker image over a board cell until it is ended. ShowGrid moves the marker and starts
 * a fresh looping sequence, EndGrid stops it and clears the image, and seq alone tells whether the
 * marker is showing.
 */
#include "cities/XA/Game0_FQBMY_Grid_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

void Game0_FQBMY_Grid_XA::Describe(engine::Fields<Game0_FQBMY_Grid_XA>& f) {
    f.Field("img_Grid", &Game0_FQBMY_Grid_XA::img_Grid);
}

void Game0_FQBMY_Grid_XA::ShowGrid(engine::Vec3 position) {
    GetNode()->SetLocalPosition({position.x, position.y, 0});
    // The old pulse is killed before a new one starts, or two loops would fade the same image.
    seq.Kill();
    engine::Image* img = img_Grid.Get();
    if (!img) return;
    // One round lasts 2.7 s: 1 s up to 0.8, 0.5 s of rest and 1.2 s down to 0.2. The loop count -1
    // repeats it without end.
    seq = tw::NewSequence()
              .Append(tw::FadeGraphic(img, 0.8f, 1).SetEase(engine::Ease::Linear))
              .AppendInterval(0.5f)
              .Append(tw::FadeGraphic(img, 0.2f, 1.2f).SetEase(engine::Ease::Linear))
              .SetLoops(-1)
              .SetTarget(this);
}

void Game0_FQBMY_Grid_XA::EndGrid() {
    seq.Kill();
    // Killing the pulse leaves the image at whatever alpha it had, so it is made transparent here;
    // the node itself stays active.
    if (engine::Image* img = img_Grid.Get()) img->SetColor({1, 1, 0, 0});
}

QV_COMPONENT(Game0_FQBMY_Grid_XA);
