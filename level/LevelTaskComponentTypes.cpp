/*
 * Registers the level's task components and their manager under fixed string names, in a single
 * call.
 */
#include "level/LevelTaskComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "level/ATBaseMananger.h"
#include "level/AT_CollectElement.h"
#include "level/AT_IssueTask.h"
#include "level/AT_TaskBase.h"
#include "level/AT_TaskItem.h"
#include "level/AT_TriggerElement.h"

void RegisterLevelTaskComponentTypes() {
    using engine::ComponentTypes;
    // ATTask is abstract: scenes place one of its concrete subclasses.
    ComponentTypes::Register<AT_TaskBase>("AT_TaskBase");
    // The string is the key the type is registered under and is separate from the C++ identifier,
    // so renaming a class leaves its key unchanged.
    ComponentTypes::Register<AT_IssueTask>("AT_IssueTask");
    ComponentTypes::Register<AT_TaskItem>("AT_TaskItem");
    ComponentTypes::Register<AT_TriggerElement>("AT_TriggerElement");
    ComponentTypes::Register<AT_CollectElement>("AT_CollectElement");
    ComponentTypes::Register<ATBaseMananger>("ATBaseMananger");
}
