/*
 * Registers both managers under the string names by which scene and template files refer to them.
 */
#include "platform/AdComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"

void RegisterAdComponentTypes() {
    engine::ComponentTypes::Register<ADMgr>("ADMgr");
    engine::ComponentTypes::Register<StatisticsMgr>("StatisticsMgr");
}
