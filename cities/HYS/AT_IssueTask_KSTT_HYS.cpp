/*
 * Runs a timing game: tapping a lamp lights it for its own number of seconds, and tapping the
 * check item wins if all five are lit at that moment. The isYes flags link the two, written by
 * Light together with the lamp pictures and read by IsGameOver. A failed check raises a panel
 * whose answers lead to GameAgain or GameFail, with isWaiting_ set until one of them runs. The
 * bubble grows when the task is triggered and shrinks to nothing on a win, a give-up or a timeout.
 */
#include "cities/HYS/AT_IssueTask_KSTT_HYS.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_KSTT_HYS::Describe(engine::Fields<AT_IssueTask_KSTT_HYS>& f) {
    using T = AT_IssueTask_KSTT_HYS;
    f.Base<AT_IssueTask>();
    f.Field("lightIma", &T::lightIma);
    f.Field("paopao", &T::paopao);
    f.Field("delayTime", &T::delayTime);
}

void AT_IssueTask_KSTT_HYS::InitTask() {
    AT_IssueTask::InitTask();
    isYes.fill(false);
    isWaiting_ = false;
    if (static_cast<int>(ATelements.size()) != kLamps + 1 ||
        static_cast<int>(lightIma.size()) != kLamps)
        engine::Log::Error("AT_IssueTask_KSTT_HYS: 需要五盏灯和一个确认物品");
    // Pads a short list so that ClickAchieveItem can index delayTime for any lamp: three authored
    // times leave lamps 3 and 4 at 1 second.
    if (static_cast<int>(delayTime.size()) < kLamps) {
        engine::Log::Error("AT_IssueTask_KSTT_HYS: 亮灯时间不足五个，缺的按1秒");
        delayTime.resize(kLamps, 1.0f);
    }
    for (int k = 0; k < kLamps; ++k)
        if (k < static_cast<int>(lightIma.size()))
            if (engine::Node* lit = lightIma[static_cast<size_t>(k)].Get()) lit->SetActive(false);
}

void AT_IssueTask_KSTT_HYS::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.oneLineMaxStrCount = kLineLength;
}

// Comparing the flag before and after the base call raises the bubble just on the tap that
// triggers the task; later taps leave it alone.
void AT_IssueTask_KSTT_HYS::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    if (!wasTriggered && isTaskTrigger) MoveBubble(kRaisedY, kRaisedScale);
}

void AT_IssueTask_KSTT_HYS::MoveBubble(float y, float scale) {
    engine::Node* b = paopao.Get();
    if (!b) return;
    engine::tween::LocalMoveY(b, y, kBubbleSeconds).SetTarget(this);
    engine::tween::ScaleTo(b, scale, kBubbleSeconds).SetTarget(this);
}

// The index is not checked against isYes, so k must be 0 to 4; a lamp without a picture still
// counts as lit.
void AT_IssueTask_KSTT_HYS::Light(int k, bool on) {
    isYes[static_cast<size_t>(k)] = on;
    if (k < static_cast<int>(lightIma.size()))
        if (engine::Node* lit = lightIma[static_cast<size_t>(k)].Get()) lit->SetActive(on);
}

void AT_IssueTask_KSTT_HYS::ClickAchieveItem(int clickItemIndex) {
    if (IsTaskOver()) return;
    if (clickItemIndex == kCheck) {
        IsGameOver();
        return;
    }
    if (clickItemIndex < 0 || clickItemIndex >= kLamps) return;
    const int k = clickItemIndex;
    // Lit at once, not at the delay's first frame: a second tap in the same
    // frame must find the lamp's collider already off.
    Light(k, true);
    AT_TaskItem* lamp = ItemAt(k);
    if (::ElementContent* c = lamp ? lamp->ElementContent() : nullptr) c->SetBoxState(false);
    // With the default times 2, 1, 2, 1, 3, lamps 1 and 3 go out a second after their taps, so
    // both taps and the check must fit into about that second.
    PXUtils::TimeTween(
        delayTime[static_cast<size_t>(k)], {},
        engine::Guard(this,
                      [this, k] {
                          Light(k, false);
                          // An ended task's lamps take no more taps.
                          if (IsTaskOver()) return;
                          AT_TaskItem* item = ItemAt(k);
                          if (::ElementContent* c = item ? item->ElementContent() : nullptr)
                              c->SetBoxState(true);
                      }))
        .SetTarget(this);
}

void AT_IssueTask_KSTT_HYS::IsGameOver() {
    // A second tap on the check while the panel is up must not open another.
    if (isWaiting_) return;
    for (bool lit : isYes) {
        if (lit) continue;
        isWaiting_ = true;
        ShowPanelLoseFlow(kFailTextID, kAgainTextID, achievementID,
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { GameFail(); }));
        return;
    }
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->RmL_AllAction();
    MoveBubble(0, 0);
    CompleteTask({0, 0, 0});
}

void AT_IssueTask_KSTT_HYS::GameAgain() {
    isWaiting_ = false;
}

void AT_IssueTask_KSTT_HYS::GameFail() {
    isWaiting_ = false;
    MoveBubble(0, 0);
    TaskManualFail();
}

void AT_IssueTask_KSTT_HYS::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // The bubble goes with the game.
    MoveBubble(0, 0);
}

QV_COMPONENT(AT_IssueTask_KSTT_HYS);
