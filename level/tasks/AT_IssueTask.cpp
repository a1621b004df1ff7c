/*
 * Runs a task that a giver hands out, from the first tap to the taken souvenir. InitTask arms the
 * giver; the first accepted tap claims a place in the collect bar, starts the task, shows the
 * request bubble and prepares the items, and later taps replay the bubble. Each found item updates
 * the bar and the bubble, then the completion check runs. isChatAni locks the giver's tap while a
 * bubble is being shown, so each path through ClickTriggerEle must see to it that the lock is
 * released.
 */
#include "level/tasks/AT_IssueTask.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask::Describe(engine::Fields<AT_IssueTask>& f) {
    using T = AT_IssueTask;
    f.Base<AT_TaskBase>();
    f.Field("triggerChatStr", &T::triggerChatStr);
    f.Field("rewardTankWord", &T::rewardTankWord);
    f.Field("taskFailChatStr", &T::taskFailChatStr);
    f.Field("triggerEle", &T::triggerEle);
    f.Field("isShowCount", &T::isShowCount);
    f.Field("isAutoShowRewardPanel", &T::isAutoShowRewardPanel);
    f.Field("isShowInHandBook", &T::isShowInHandBook);
    f.Field("chatOffset", &T::chatOffset);
}

using engine::Log;
using engine::Node;
using engine::Vec3;

namespace {

constexpr const char* kSuccessLine = "下次再来帮我把！";

// The bubble is placed at the element's chat anchor, or at the element itself when it has none.
Vec3 AnchorOf(IElmement* e) {
    Node* anchor = e->ChatPos();
    return anchor ? anchor->Position() : e->GetNode()->Position();
}

}  // namespace

// Releases the tap lock after a delay, for the paths on which no bubble reports that it has
// finished.
void AT_IssueTask::UnlockChatAfter(float seconds) {
    PXUtils::TimeTween(seconds, {}, engine::Guard(this, [this] { isChatAni = false; }))
        .SetTarget(this);
}

// ---- creation and start ------------------------------------------------------------

void AT_IssueTask::OnCreate() {
    AT_TaskBase::OnCreate();
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) {
        Log::Error(std::to_string(achievementID) + "没有发布人！");
        return;
    }
    giver->Init_Chat(false, "");
    Vec3 p = giver->GetNode()->LocalPosition();
    giver->GetNode()->SetLocalPosition({p.x, p.y, -2});
}

void AT_IssueTask::InitTask() {
    isTaskOver_ = false;
    // AT_CollectElement::Show returns at once while isInit is false, so without this the souvenir
    // would never pop in.
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->isInit = true;
    ChangeATElementState(true);
    // The goal is the number of item entries: five entries give a counter that ends at 5/5.
    setCount = static_cast<int>(ATelements.size());
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) {
        Log::Error(std::to_string(achievementID) + "没有发布人！");
        return;
    }
    ::ElementContent* content = giver->ElementContent();
    if (content) content->SetBoxState(true);
    // This still runs for a giver without content, but then there is nothing to bind the tap to.
    giver->InitTriggerState(finishElement.Get(), this, true);
    if (content)
        content->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask::ClickTriggerEle));
}

// ---- the giver -------------------------------------------------------------------

void AT_IssueTask::ClickTriggerEle() {
    // Taps during a running bubble animation are dropped. The lock is taken before any other work,
    // so a quick second tap cannot claim or start the task twice.
    if (isChatAni) return;
    isChatAni = true;
    AT_TriggerElement* giver = triggerEle.Get();
    auto unlock = engine::Guard(this, [this] { isChatAni = false; });
    // A started task only repeats its bubble: no new claim in the bar, no second TriggerTask, and
    // the items are not prepared again.
    if (isTaskTrigger) {
        ATTriggerChatModel* bubble = chatModel.Get();
        if (bubble && giver) {
            BeforeReplayChat(*bubble);
            bubble->ReShowChat(AnchorOf(giver), unlock);
        } else {
            isChatAni = false;  // a started task without a bubble has nothing to replay
        }
        return;
    }
    // No unlock is needed on this return: the refusal goes through FailToCLick, which releases the
    // lock after its delay.
    if (!ClaimTriggerSlot()) return;
    // Runs before the bubble opens because a subclass may rebuild triggerChatStr here, as
    // AT_CountedRequestTask does.
    OnTriggerGranted();
    TriggerTask();
    if (giver) giver->TriggerGame();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTriggerChatModel* bubble =
        level && giver ? level->GetIssueTaskChat(giver->isTopElement) : nullptr;
    // Stored even when null; the later updates and the ending check this handle and skip the
    // bubble if there is none.
    chatModel = bubble;
    if (bubble) {
        BeforeTriggerChat(*bubble);
        engine::Handle<ATTriggerChatModel> bubbleH(bubble);
        // The callback holds a handle instead of the raw pointer because it runs later, and
        // AfterTriggerChat gets whatever the handle resolves to by then.
        auto shown = engine::Guard(this, [this, bubbleH] {
            isChatAni = false;
            AfterTriggerChat(bubbleH.Get());
        });
        bubble->ShowChat(AnchorOf(giver), triggerChatStr, GetChatStr(), shown, CutsTriggerChat(),
                         TriggerChatOffset());
    } else {
        Log::Error("未找到任务气泡 成就ID:" + std::to_string(achievementID));
        isChatAni = false;
    }
    // The items are prepared even when no bubble was found, so the task can still be played.
    InitATItem();
}

bool AT_IssueTask::ClaimTriggerSlot() {
    // A missing bar counts as a refusal, just like a bar that does not accept the task.
    PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox();
    // The count text is taken before anything counts: the slot shows 0/N.
    if (bar && bar->ClickATTask(this, GetTaskCountInfo(false))) return true;
    FailToCLick();
    return false;
}

// With 2 of 5 found this is a coloured "2/5"; with isShowCount off it is empty and the bubble gets
// the request text alone.
std::string AT_IssueTask::GetChatStr() {
    if (!isShowCount) return {};
    return PXUtils::AddRichColor(std::to_string(nowCount) + "/" + std::to_string(setCount),
                                 "8C1111");
}

void AT_IssueTask::LimitTriggerShowStr() {
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->ShowTriigerCanotChat();
}

std::string AT_IssueTask::GetNowChatStr() {
    // Returns the text the bubble holds now, which may differ from triggerChatStr; before the
    // first accepted tap there is no bubble and the result is empty.
    ATTriggerChatModel* bubble = chatModel.Get();
    return bubble ? bubble->GetChatStr() : std::string();
}

std::string AT_IssueTask::GetTriggerChatStr() {
    return isShowInHandBook ? GetNowChatStr() : std::string();
}

void AT_IssueTask::AfterTellFinishShowRewardPanel() {
    if (!isAutoShowRewardPanel) return;
    AT_TriggerElement* giver = triggerEle.Get();
    ::ElementContent* content = giver ? giver->ElementContent() : nullptr;
    if (!content) {
        Log::Error(std::to_string(achievementID) + "没有发布人！");
        return;
    }
    // The reward is offered by clicking the giver's content from code, so it takes the same route
    // as the giver's own click handling.
    content->Click(false);
}

// ---- items and the task's course -------------------------------------------------------

void AT_IssueTask::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item) {
        Log::Error("任务物品不存在 成就ID:" + std::to_string(achievementID) +
                   " 物品:" + std::to_string(clickItemIndex));
        return;
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // The item's box is switched off before counting, so that a second tap on it does not count
    // the same item twice.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddTaskInfo();
    // Comes before ShowFoundCount so that a subclass that rewrites its request here has the new
    // text shown in the same update.
    OnItemCounted(*item, clickItemIndex);
    ShowFoundCount();
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    // Checked last, so the final item has been counted, shown and sent on its way before the task
    // can complete.
    CompleteWhenAllFound(clickItemIndex);
}

void AT_IssueTask::ShowFoundCount() {
    // The same bar call that claimed the place now just carries the new count; its answer is not
    // needed because the task is already running.
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), CutsTriggerChat());
}

void AT_IssueTask::CompleteTask(Vec3 /*position*/) {
    // CompleteTask and CloseTask both ask BeginTaskOver first and do nothing more when it refuses,
    // so the bar and the giver are not told of an ending that was turned down.
    if (!BeginTaskOver("完成")) return;
    isTaskEnd = true;
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->FinishTask(achievementID);
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    // The giver is told the outcome with its line: the fixed success line here, the task's own
    // failure text in CloseTask.
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TaskEnd(true, kSuccessLine);
}

void AT_IssueTask::CloseTask() {
    if (!BeginTaskOver("关闭")) return;
    CloseTaskSteps();
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TaskEnd(false, taskFailChatStr);
}

void AT_IssueTask::FailToCLick() {
    AT_TaskBase::FailToCLick();
    // A refused tap opens no bubble from this class, so the lock is released by time, 2.8 seconds
    // later. Without it the giver would ignore every further tap.
    UnlockChatAfter(2.8f);
}

void AT_IssueTask::AchieveTaskFinish() {
    AT_TaskBase::AchieveTaskFinish();
    // Only a taken souvenir closes the giver's reward: when the bar could not
    // take it, the reward bubble and the giver's tap must stay for a retry.
    if (!isTaskGet) return;
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TaskFinish();
}

void AT_IssueTask::SeTAtInfo(const ATInfo& info) {
    AT_TaskBase::SeTAtInfo(info);
    // These texts replace the authored ones before the task starts. A counted request later
    // overwrites triggerChatStr with its own sentence.
    triggerChatStr = info.triggerStr;
    rewardTankWord = info.triggerRewardWords;
    taskFailChatStr = info.triggerFailWords;
}

void AT_IssueTask::SetAtCFGInfo(const ATConfigs& config) {
    AT_TaskBase::SetAtCFGInfo(config);
    isShowCount = config.isShowCount;
    isEleShowEffect = config.isEleShowEffect;
    isAutoShowRewardPanel = config.isAutoShowRewardPanel;
    isShowInHandBook = config.isShowInHandBook;
}

::ElementContent* AT_IssueTask::GetTriggerPosInfo() {
    // Null means either that the position is not to be shown, which is silent, or that none was
    // found, which is logged. Otherwise ele_Trigger takes precedence and the giver's content is
    // the fallback.
    if (!isShowTriggerPos) return nullptr;
    if (::ElementContent* start = ele_Trigger.Get()) return start;
    if (AT_TriggerElement* giver = triggerEle.Get())
        if (::ElementContent* content = giver->ElementContent()) return content;
    Log::Error("未找到成就触发位置请配置 成就ID：" + std::to_string(achievementID));
    return nullptr;
}

QV_COMPONENT(AT_IssueTask);
