#include "level/windows/NewSystemTipsWindow_Theater.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(NewSystemTipsWindow_Theater);
