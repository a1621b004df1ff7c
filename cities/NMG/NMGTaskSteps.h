#pragma once

#include <functional>
#include <string>

#include "level/LevelTypes.h"

class IElmement;
class AT_TaskItem;

// Steps the Inner Mongolia tasks share around the level's sounds, bubbles
// and the shared failure pop-up.
namespace nmgsteps {

void PlaySound(const std::string& clip);
void StopLoopSound();
// Dynamic text `id`; empty (logged) when there is none.
std::string Text(int id);
// The failure pop-up with dynamic text `textID` for `slot`, then `then`;
// without the pop-up `then` runs at once.
void ShowFail(int textID, int slot, std::function<void()> then = {});
inline constexpr float kSaySeconds = 2.0f;
// A pooled bubble on the middle layer at `e`'s chat anchor, cut into lines,
// hiding by itself after `holdSeconds` and going back to the pool; `end`
// runs when it has gone.
void Say(IElmement* e, const std::string& line, int colorType, ChatOffset offset,
         std::function<void()> end = {}, float holdSeconds = kSaySeconds);
// The item's tap area on or off.
void SetTap(AT_TaskItem* item, bool on);

}  // namespace nmgsteps
