/*
 * Registers the reward window as a component; its Init ignores the tile it gets.
 */
#include "economy/GetRewardWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void GetRewardWindow::Init(engine::Behaviour* tile) {
    (void)tile;
    engine::Log::Info("GetRewardWindow: Init");
}

QV_COMPONENT(GetRewardWindow);
