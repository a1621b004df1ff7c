/*
 * Opens a reward bubble at this character and tidies up when the bubble calls back.
 * ShowRewardPanel turns the character's own taps off and keeps the bubble in both model2 and
 * model; CloseRewardPanelCallBack empties both and removes the task mark.
 */
#include "cities/LS/AT_TriggerElement_LS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATTaskRewardModel.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_TriggerElement_LS::Describe(engine::Fields<AT_TriggerElement_LS>& f) {
    f.Base<AT_TriggerElement>();
}

void AT_TriggerElement_LS::HideMark() {
    if (engine::Node* icon = TaskIconPos()) icon->SetActive(false);
}

void AT_TriggerElement_LS::ShowRewardPanel(AT_TaskBase& task) {
    if (::ElementContent* own = ElementContent()) own->SetBoxState(false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTaskRewardModel* opened =
        level ? level->ShowATaskRewardPanel(
                    &task, givertask::ChatAnchor(this), task.finishElement.Get(), isTopElement,
                    engine::Guard(this, [this] { CloseRewardPanelCallBack(); }), chatOffset)
              : nullptr;
    model2 = opened;
    // Also the framework's own: taking the souvenir ends the bubble it knows.
    model = opened;
}

void AT_TriggerElement_LS::CloseRewardPanelCallBack() {
    Init_Chat(false, "");
    model2 = nullptr;
    model = nullptr;
    engine::Node* q = QMark();
    engine::Node* holder = TaskIconElement() ? TaskIconElement()->GetNode() : nullptr;
    // Without a mark there is nothing to shrink, so the holder is hidden at once.
    if (!q) {
        if (holder) holder->SetActive(false);
        return;
    }
    // The tween's end keeps a handle instead of the raw pointer, because the holder may be gone
    // 0.25 s later; Get is tested before use.
    engine::Handle<engine::Node> h(holder);
    engine::tween::ScaleTo(q, 0.0f, 0.25f)
        .SetEase(engine::Ease::InBack)
        .SetTarget(this)
        .OnComplete([h] {
            if (engine::Node* n = h.Get()) n->SetActive(false);
        });
}

QV_COMPONENT(AT_TriggerElement_LS);
