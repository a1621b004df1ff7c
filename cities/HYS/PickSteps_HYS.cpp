/*
 * Switches off the tap box of every item in a task, passing over missing items and items without
 * an element.
 */
#include "cities/HYS/PickSteps_HYS.h"

#include "level/tasks/AT_TaskBase.h"

namespace hyspick {

void AllItemsOff(AT_TaskBase& task) {
    for (int i = 0; i < static_cast<int>(task.ATelements.size()); ++i)
        if (AT_TaskItem* item = task.ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
}

}  // namespace hyspick
