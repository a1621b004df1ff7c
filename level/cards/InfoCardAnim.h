#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"

// The open animation the info cards of the level and the hall share: the
// card scales up from `fromScale` to 1 over 0.3 s while its group fades in
// over 0.35 s; `imgFrame` (may be null) then pops from 0 to 1 over 0.15 s.
// When all is done the group takes clicks again, the close button shows and
// `done` runs. Every tween is bound to `owner`; the card, mask,
// group and close button are only shown, never hidden here.
namespace infocard {

inline constexpr float kScaleSeconds = 0.3f;
inline constexpr float kFadeSeconds = 0.35f;
inline constexpr float kFrameSeconds = 0.15f;
inline constexpr float kSouvenirFrom = 0.85f;
inline constexpr float kProductFrom = 0.65f;

// The returned sequence is for killing a running opening.
engine::Sequence PlayOpen(const engine::Object* owner, engine::Node* card, engine::Node* mask,
                          engine::UiGroup* group, engine::Node* closeBtn, engine::Node* imgFrame,
                          float fromScale, std::function<void()> done);

// Shows a hint button's group: visible, opaque, taking clicks.
void EnableGroup(engine::UiGroup* group);
// Hides a group's node and stops its clicks.
void DisableGroup(engine::UiGroup* group);

}  // namespace infocard
