#include "hall/SettingWindow.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(SettingWindow);
