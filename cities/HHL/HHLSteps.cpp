/*
 * Adds a click action to the element content behind a task's finishElement. If the task, the
 * souvenir or its content is null, nothing is added and onTap is dropped.
 */
#include "cities/HHL/HHLSteps.h"

#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/AT_TaskBase.h"

namespace hhlsteps {

void OnSouvenirTap(const engine::Object& owner, AT_TaskBase* task, std::function<void()> onTap) {
    AT_CollectElement* souvenir = task ? task->finishElement.Get() : nullptr;
    if (::ElementContent* content = souvenir ? souvenir->ElementContent() : nullptr)
        content->AddL_ClickAction(engine::Action::From(engine::Guard(&owner, std::move(onTap))));
}

}  // namespace hhlsteps
