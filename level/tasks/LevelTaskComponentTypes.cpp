/*
 * Ties the names under which scene files place the task components to their C++ classes, one
 * registration call per class.
 */
#include "level/tasks/LevelTaskComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/AT_TaskItem.h"
#include "level/tasks/AT_TriggerElement.h"

void RegisterLevelTaskComponentTypes() {
    using engine::ComponentTypes;
    // ATTask is abstract: scenes place one of its concrete subclasses.
    ComponentTypes::Register<AT_TaskBase>("AT_TaskBase");
    // The string is the lookup key and stands apart from the class name: renaming a class alone
    // keeps existing scenes working, changing the string does not.
    ComponentTypes::Register<AT_IssueTask>("AT_IssueTask");
    ComponentTypes::Register<AT_TaskItem>("AT_TaskItem");
    ComponentTypes::Register<AT_TriggerElement>("AT_TriggerElement");
    ComponentTypes::Register<AT_CollectElement>("AT_CollectElement");
    ComponentTypes::Register<ATBaseMananger>("ATBaseMananger");
}
