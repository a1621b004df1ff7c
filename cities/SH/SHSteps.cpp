/*
 * Small helpers that the Shanghai tasks and panels call on elements, givers and timers. Those that
 * look up an element's content skip missing parts silently, so callers need not check them first.
 */
#include "cities/SH/SHSteps.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_IssueTask.h"

namespace shsteps {

void TapTaskSkip(const AT_TaskBase& task, engine::Node* button, std::function<bool()> canSkip,
                 std::function<void()> skip) {
    // Default skip rules apply; the ad id is derived from the task's `achievementID`.
    TapSkipButton(task, SkipRules{}, panelsteps::SkipAdvID(task.achievementID), button,
                  std::move(canSkip), std::move(skip));
}

void SetItemBoxes(AT_TaskBase& task, bool on) {
    for (int i = 0; i < static_cast<int>(task.ATelements.size()); ++i)
        if (AT_TaskItem* item = task.ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(on);
}

void SetPicture(IElmement* element, engine::SpritePtr sprite) {
    ::ElementContent* c = element ? element->ElementContent() : nullptr;
    if (!c) return;
    if (auto* img = c->GetNode()->GetComponent<engine::Image>()) {
        img->SetSprite(std::move(sprite));
        // The sprite has been moved into the image, so the renderer branch must not run after it.
        return;
    }
    if (engine::SpriteRenderer* sr = c->SprteR()) sr->sprite = std::move(sprite);
}

void SetGiverBox(AT_IssueTask& task, bool on) {
    if (AT_TriggerElement* giver = task.triggerEle.Get())
        if (::ElementContent* c = giver->ElementContent()) c->SetBoxState(on);
}

void After(const engine::Object& owner, float seconds, std::function<void()> then) {
    // Guard keeps `then` from running once the owner is gone, and SetTarget ties the timer to the
    // owner. Zero seconds is a valid wait, as AT_TaskItem_MB_SH::Flicker uses it.
    PXUtils::TimeTween(seconds, {}, engine::Guard(&owner, std::move(then))).SetTarget(&owner);
}

}  // namespace shsteps
