/*
 * Registers the RewardGameTitle component with the engine.
 */
#include "economy/rewardgame/RewardGameTitle.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(RewardGameTitle);
