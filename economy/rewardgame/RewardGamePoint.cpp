/*
 * Registers the marker as a component; it describes no fields.
 */
#include "economy/rewardgame/RewardGamePoint.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(RewardGamePoint);
