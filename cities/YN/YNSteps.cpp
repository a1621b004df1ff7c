/*
 * Holds small helpers without state of their own: bubble tweens, the giver tap on an accepted
 * task, hit-test switches and button binding. The caller owns the tap counter and the nodes, and
 * null images or buttons are skipped.
 */
#include "cities/YN/YNSteps.h"

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/AT_IssueTask.h"

namespace ynsteps {

namespace {

constexpr float kBubbleSeconds = 0.3f;

}  // namespace

void PopBubble(engine::Node* bubble, bool open) {
    if (!bubble) return;
    const engine::Vec3 to = open ? engine::Vec3{1, 1, 0} : engine::Vec3{0, 0, 0};
    engine::tween::ScaleTo(bubble, to, kBubbleSeconds);
    engine::tween::LocalMoveY(bubble, 0, kBubbleSeconds);
}

void AcceptedGiverTap(AT_IssueTask& task, int& clickTimes, engine::Node* bubble) {
    // The count goes up on every tap, so a counter that starts at 0 takes this branch once.
    if (clickTimes++ == 0) {
        PopBubble(bubble, true);
        return;
    }
    // The qualified name bypasses virtual dispatch, so an override of ClickTriggerEle that calls
    // this helper is not entered again.
    task.AT_IssueTask::ClickTriggerEle();
}

void SetHitTest(engine::Image* image, bool on) {
    if (image) image->SetRaycastTarget(on);
}

void SetHitTest(const std::vector<engine::Handle<engine::Image>>& images, bool on) {
    for (const auto& image : images) SetHitTest(image.Get(), on);
}

void BindImageButtons(const engine::Object& owner,
                      const std::vector<engine::Handle<engine::Image>>& images,
                      const std::function<void(int)>& tap) {
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        engine::Image* image = images[i].Get();
        auto* button = image ? image->GetNode()->GetComponent<engine::Button>() : nullptr;
        // The lambda copies tap, since the caller's function object may be gone by the time of a
        // click. Each call adds another handler, so a list should be bound once.
        if (button) button->Clicked().Add(engine::Guard(&owner, [tap, i] { tap(i); }));
    }
}

void BindButtons(const engine::Object& owner,
                 const std::vector<engine::Handle<engine::Button>>& buttons,
                 const std::function<void(int)>& tap) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (engine::Button* button = buttons[i].Get())
            button->Clicked().Add(engine::Guard(&owner, [tap, i] { tap(i); }));
}

}  // namespace ynsteps
