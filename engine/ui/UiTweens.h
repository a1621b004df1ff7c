#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class Image;
class UiGroup;
class UiRect;
}  // namespace engine

namespace engine::tween {

// Widget values, each bound to its widget (dies with it). The rect, graphic
// and image tweens take a part a layout may lack: without one they give an empty tween
// (see Sequence::AppendOrInterval).

// A canvas group's alpha to `to`.
Tween FadeGroup(UiGroup* group, float to, float duration);
// A graphic's (image's, text's) alpha, its colour kept.
Tween FadeGraphic(Graphic* graphic, float to, float duration);
// A graphic's whole colour.
Tween ColorTo(Graphic* graphic, Color to, float duration);
// A filled image's fill amount.
Tween FillTo(Image* image, float to, float duration);
// A rect's size delta.
Tween SizeDeltaTo(UiRect* rect, Vec2 to, float duration);
// A rect's anchored position.
Tween AnchoredTo(UiRect* rect, Vec2 to, float duration);
// One axis of a rect's anchored position; the other stays as it is.
Tween AnchoredXTo(UiRect* rect, float to, float duration);
Tween AnchoredYTo(UiRect* rect, float to, float duration);

}  // namespace engine::tween
