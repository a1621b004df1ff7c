#pragma once

#include "engine/core/Object.h"
#include "level/ElementContent.h"

class AT_TaskBase;

// Steps the Hangzhou tasks and panels share.
namespace hzsteps {

// The opener element's collider switched (absent: nothing).
void SetOpener(const engine::Handle<::ElementContent>& opener, bool on);
// Adds to the opener a tap that opens panel `gameID` (the level's panel call).
void BindOpener(const engine::Handle<::ElementContent>& opener, int gameID);
// The task was given and has not ended: a game result may still count.
bool IsLive(const AT_TaskBase* task);
// The slot's time ran out: the opener goes off and panel `gameID` is told
// (OnTaskTimeOut: its game stops and it closes when open).
void TimeOutGame(const engine::Handle<::ElementContent>& opener, int gameID);

// The toast with dynamic text `textID`.
void Toast(int textID);

}  // namespace hzsteps
