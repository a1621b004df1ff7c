/*
 * Registers the level choice window among the engine's component types.
 */
#include "hall/LevelChooseWindow.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(LevelChooseWindow);
