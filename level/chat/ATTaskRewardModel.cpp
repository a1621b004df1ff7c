/*
 * Runs the reward bubble from opening to its return to the pool. OpenRewardPanel fills the texts,
 * takes the souvenir in and adds a tap action to it; a tap or EndModel then runs the callback and
 * goes on to CollectItem, which fades the bubble out and calls InPool. The isOpen flag spans that
 * whole time, and one sequence member carries both the opening and the closing animation, so each
 * kills the other's before it starts.
 */
#include "level/chat/ATTaskRewardModel.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "level/ElementContent.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"

void ATTaskRewardModel::Describe(engine::Fields<ATTaskRewardModel>& f) {
    f.Base<PoolCaCheElement>();
    f.Field("chatOffset", &ATTaskRewardModel::chatOffset);
    f.Field("chatPosOffset", &ATTaskRewardModel::chatPosOffset);
    f.Part("main", &ATTaskRewardModel::group).LogIfMissing();
    f.Part("main/img_di/img_jiantou", &ATTaskRewardModel::rect_Jiantou);
    f.Part("main/img_di/txt_content", &ATTaskRewardModel::txt_des);
    f.Part("main/img_di/Contain/txt_name", &ATTaskRewardModel::txt_Name);
    f.Part("main/img_di/Contain/di/ATParent", &ATTaskRewardModel::trans_RewardParent);
}

using engine::Node;
using engine::Vec3;

void ATTaskRewardModel::InPool(float delayTime) {
    PoolCaCheElement::InPool(delayTime);
    isOpen = false;
}

void ATTaskRewardModel::OpenRewardPanel(AT_TaskBase* info, Vec3 showPos, AT_CollectElement* element,
                                        std::function<void()> _callBack, ChatOffset offset) {
    // The flag falls only in InPool, so a call during the closing fade is ignored as well, and its
    // callback is dropped unrun.
    if (isOpen) return;
    if (!info) {
        engine::Log::Error("ATTaskRewardModel: no task to open the reward bubble for");
        return;
    }
    seq.Kill();
    chatOffset = offset;
    callBack = std::move(_callBack);

    // The arrow's place in the bubble's own units, the bubble's shift in world units.
    float arrowX = 0;
    // Arrow place and bubble shift belong together. At a scale of 0.01 the arrow stays at the same
    // world x for each side: left gives -1.368 + 0.684, mid -0.684 + 0 and the default 0 - 0.684,
    // which is -0.684 from showPos each time. Change one number and its partner must follow.
    switch (offset) {
        case ChatOffset::left:
            arrowX = 68.4f;
            showPos.x -= 1.368f;
            break;
        case ChatOffset::mid:
            showPos.x -= 0.684f;
            break;
        default:
            arrowX = -68.4f;
            break;
    }
    if (engine::UiRect* arrow = rect_Jiantou.Get()) {
        Vec3 p = arrow->GetNode()->LocalPosition();
        arrow->GetNode()->SetLocalPosition({arrowX, p.y, p.z});
    }

    // A task of another kind is logged but still gets its bubble, with an empty thank-you line.
    auto* issue = dynamic_cast<AT_IssueTask*>(info);
    if (!issue)
        engine::Log::Error("ATTaskRewardModel: task " + std::to_string(info->achievementID) +
                           " is not an issued task, it has no thank-you line");
    if (engine::Text* des = txt_des.Get()) {
        NormalChatModel::ApplyLanguageFont(des);
        des->SetText(issue ? issue->rewardTankWord : std::string());
    }
    if (engine::Text* name = txt_Name.Get()) {
        NormalChatModel::ApplyLanguageFont(name);
        name->SetText(info->taskName);
    }

    seq = engine::tween::NewSequence();
    isOpen = true;
    GetNode()->SetAsLastSibling();

    taskItem = element;
    Node* itemNode = element ? element->GetNode() : nullptr;
    if (itemNode) {
        if (Node* parent = trans_RewardParent.Get()) itemNode->SetParent(parent, true);
        element->Show();
        // Starts at nothing, because the souvenir pops up only when the bubble has faded in.
        itemNode->SetLocalScale({0, 0, 0});
        itemNode->SetLocalPosition({0, 0, -1});
        if (ElementContent* content = element->ElementContent())
            content->AddL_ClickAction(
                engine::Action::Bind(this, &ATTaskRewardModel::OnRewardTapped));
    } else {
        engine::Log::Error("ATTaskRewardModel: task " + std::to_string(info->achievementID) +
                           " has no souvenir to hold");
    }

    GetNode()->SetPosition(showPos + chatPosOffset);
    engine::UiGroup* g = group.Get();
    if (g) {
        g->SetAlpha(0);
        seq.Insert(0, engine::tween::FadeGroup(g, 1, 0.5f));
    }
    // The fade takes 0 to 0.5 s and the souvenir grows from 0.5 to 0.75 s. The tap action is
    // already in place before that.
    if (itemNode)
        seq.Insert(0.5f,
                   engine::tween::ScaleTo(itemNode, 100.0f, 0.25f).SetEase(engine::Ease::OutBack));
    seq.SetTarget(this);
}

// The callback is moved out of the member before it runs. If it calls EndModel, that finds
// callBack empty and cannot run it a second time.
void ATTaskRewardModel::OnRewardTapped() {
    // Runs once: the giver's callback may end this bubble itself.
    if (std::function<void()> cb = std::exchange(callBack, nullptr)) cb();
    CollectItem();
}

// May run twice for one tap, when the callback has ended the bubble itself. The second call drops
// the first fade and starts a new one, so the return to the pool hangs on the last sequence.
void ATTaskRewardModel::CollectItem() {
    seq.Kill();
    if (AT_CollectElement* item = taskItem.Get()) {
        // The souvenir is not owned by the bubble, so the action added on opening is taken off
        // again with an equal binding.
        if (ElementContent* content = item->ElementContent())
            content->RmL_ClickAtion(engine::Action::Bind(this, &ATTaskRewardModel::OnRewardTapped));
        item->GetNode()->SetActive(false);
    }
    seq = engine::tween::NewSequence();
    if (engine::UiGroup* g = group.Get())
        seq.Append(engine::tween::FadeGroup(g, 0, 0.2f));
    else
        seq.AppendInterval(0.2f);
    seq.OnComplete([this] { InPool(0); }).SetTarget(this);
}

void ATTaskRewardModel::EndModel() {
    if (std::function<void()> cb = std::exchange(callBack, nullptr)) cb();
    CollectItem();
}

QV_COMPONENT(ATTaskRewardModel);
