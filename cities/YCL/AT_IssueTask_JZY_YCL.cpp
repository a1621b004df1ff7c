/*
 * Runs a find-then-choose game on top of AT_IssueTask. InitTask draws the result and shows the
 * first progress picture, the giver's tap starts the items blinking, and ClickAchieveItem counts
 * finds until nowCount reaches setCount. The giver's line then leads to OpenChoice, and
 * ClickBubble compares tempRand with kWinFrom to end in CompleteTask or the loss panel. From that
 * panel GameAgain reopens the choice and CloseGame fails the task. choiceOpen_ is the gate for
 * bubble taps: OpenChoice sets it and the first accepted tap clears it.
 */
#include "cities/YCL/AT_IssueTask_JZY_YCL.h"

#include <string>

#include "cities/YCL/AT_TaskItem_JZY_YCL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_JZY_YCL::Describe(engine::Fields<AT_IssueTask_JZY_YCL>& f) {
    using T = AT_IssueTask_JZY_YCL;
    f.Base<AT_IssueTask>();
    f.Field("clickBubble", &T::clickBubble);
    f.Field("bubble", &T::bubble);
    f.Field("startPerson", &T::startPerson);
    f.Field("endPersonA", &T::endPersonA);
    f.Field("endPersonB", &T::endPersonB);
    f.Field("frameSpr", &T::frameSpr);
    f.Field("frame", &T::frame);
    f.Field("personAni", &T::personAni);
    f.Field("aT_ClickBubble", &T::aT_ClickBubble);
}

using engine::Log;

namespace {

PassCollectBox* Bar() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level ? level->CollectBox() : nullptr;
}

}  // namespace

// Null when slot i is empty or holds another kind of item, so callers test the result before using
// it.
AT_TaskItem_JZY_YCL* AT_IssueTask_JZY_YCL::Blinker(int i) const {
    return dynamic_cast<AT_TaskItem_JZY_YCL*>(ItemAt(i));
}

void AT_IssueTask_JZY_YCL::InitTask() {
    AT_IssueTask::InitTask();
    setCount = kFinds;
    if (static_cast<int>(ATelements.size()) != kFinds)
        Log::Error("AT_IssueTask_JZY_YCL: 需要" + std::to_string(kFinds) + "个物品，配置了" +
                   std::to_string(ATelements.size()));
    // The result is fixed here, before any tap: draws 0, 1 and 2 lose, 3, 4 and 5 win.
    tempRand = engine::Random::Int(0, kDraws);
    choiceOpen_ = false;
    // NextFrame shows picture 0 and leaves sprIndex at 1, so find n shows picture n and the eighth
    // find needs a ninth entry in frameSpr.
    sprIndex = 0;
    NextFrame();
    SetBubbleBoxes(false);
    for (int i = 0; i < static_cast<int>(aT_ClickBubble.size()); ++i)
        if (AT_TaskItem* b = aT_ClickBubble[i].Get(); b && i < static_cast<int>(bubble.size()))
            b->SetElementSprite(bubble[i]);
}

void AT_IssueTask_JZY_YCL::NextFrame() {
    engine::SpriteRenderer* sr = frame.Get();
    if (sprIndex < 0 || sprIndex >= static_cast<int>(frameSpr.size())) {
        Log::Warning("AT_IssueTask_JZY_YCL: 没有第" + std::to_string(sprIndex) + "张进度图");
    } else if (sr) {
        sr->sprite = frameSpr[sprIndex];
    }
    // Moves on even when the picture or the renderer is missing, so a gap in frameSpr doesn't
    // shift the pictures of later finds.
    ++sprIndex;
}

void AT_IssueTask_JZY_YCL::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // Only the tap that turns isTaskTrigger on starts the blinking. A tap the base did not accept,
    // or one after the grant, stops here.
    if (wasTriggered || !isTaskTrigger) return;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_JZY_YCL* item = Blinker(i)) item->IsActive();
}

void AT_IssueTask_JZY_YCL::ClickAchieveItem(int k) {
    AT_TaskItem* item = ItemAt(k);
    if (!item || IsTaskOver() || !isTaskTrigger) return;
    AT_TaskItem_JZY_YCL* blinker = Blinker(k);
    // A found item must not count again, or nowCount could reach setCount with items still
    // unfound.
    if (blinker && blinker->IsFound()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
    if (blinker) blinker->MarkFound();
    // Counted before the bar and the bubble are updated, since both are handed progress text built
    // after this call.
    AddTaskInfo();
    PassCollectBox* bar = Bar();
    if (bar) bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* chat = chatModel.Get())
        chat->FlashChatStr(triggerChatStr, GetChatStr(), true);
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    NextFrame();
    if (nowCount != setCount) return;

    // Replaces the request itself, so the giver's bubble asks for a choice from now on.
    triggerChatStr = nodesteps::TextOr(kChoiceText, "选一个泡泡吧！");
    if (bar) bar->FinishTime(achievementID);
    isShowCount = false;
    StopBlinking();
    ATTriggerChatModel* chat = chatModel.Get();
    AT_TriggerElement* giver = triggerEle.Get();
    // Without a bubble or a giver there is no line to wait for, and the choice opens at once;
    // otherwise the task could never go on.
    if (!chat || !giver) {
        OpenChoice();
        return;
    }
    // Stays set until the line has been shown; the callback clears it and only then opens the
    // bubbles.
    isChatAni = true;
    chat->ShowChat(givertask::ChatAnchor(giver), triggerChatStr, GetChatStr(),
                   engine::Guard(this,
                                 [this] {
                                     isChatAni = false;
                                     OpenChoice();
                                 }),
                   true, chatOffset);
}

void AT_IssueTask_JZY_YCL::OpenChoice() {
    // The callback can arrive after the task has ended while the line was showing, and the bubbles
    // must then stay shut.
    if (IsTaskOver()) return;
    choiceOpen_ = true;
    SetBubbleBoxes(true);
}

void AT_IssueTask_JZY_YCL::SetBubbleBoxes(bool on) {
    for (int i = 0; i < static_cast<int>(aT_ClickBubble.size()); ++i) {
        AT_TaskItem* b = aT_ClickBubble[i].Get();
        ::ElementContent* c = b ? b->ElementContent() : nullptr;
        if (!c) continue;
        // The click action is bound each time the bubbles open, with i captured by value so that
        // each bubble reports its own index. Closing only switches the box off and leaves the
        // binding in place.
        if (on) {
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickBubble(i); })));
            c->SetClickState(true);
        }
        c->SetBoxState(on);
    }
}

void AT_IssueTask_JZY_YCL::ClickBubble(int index) {
    if (!choiceOpen_ || IsTaskOver()) return;
    if (index < 0 || index >= static_cast<int>(aT_ClickBubble.size())) {
        Log::Error("AT_IssueTask_JZY_YCL: 没有泡泡 " + std::to_string(index));
        return;
    }
    // Cleared before anything else happens, so a second tap on either bubble is ignored while the
    // result plays.
    choiceOpen_ = false;
    SetBubbleBoxes(false);
    if (AT_TaskItem* chosen = aT_ClickBubble[index].Get()) chosen->SetElementSprite(clickBubble);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
    // The index only picks which bubble changes its look. A draw of 4 wins at once; a draw of 1
    // shows endPersonB and opens the loss panel, whose retry leads back to OpenChoice.
    if (tempRand >= kWinFrom) {
        PlayOutcome(endPersonA);
        CompleteTask({0, 0, 0});
        return;
    }
    PlayOutcome(endPersonB);
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void AT_IssueTask_JZY_YCL::PlayOutcome(const engine::SpritePtr& look) {
    PXUvPlay_Sprite* ani = personAni.Get();
    if (!ani) {
        if (AT_TriggerElement* giver = triggerEle.Get()) giver->SetElementSprite(look);
        return;
    }
    // The result goes in as the second frame and as the end sprite, so the giver keeps that look
    // after playing. A shorter list is first filled up with startPerson to make entry 1 valid.
    if (ani->uvs.size() < 2) ani->uvs.resize(2, startPerson);
    ani->uvs[1] = look;
    ani->endSprite = look;
    ani->PlayUv(nullptr);
}

void AT_IssueTask_JZY_YCL::GameAgain() {
    // A retry paid for after the task ended opens nothing again.
    if (IsTaskOver() || choiceOpen_ || nowCount != setCount) return;
    // The animation is stopped before the giver gets its starting look back, and the bubbles
    // return to their normal pictures for the new choice.
    if (PXUvPlay_Sprite* ani = personAni.Get()) ani->StopUv(-1);
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->SetElementSprite(startPerson);
    for (int i = 0; i < static_cast<int>(aT_ClickBubble.size()); ++i)
        if (AT_TaskItem* b = aT_ClickBubble[i].Get(); b && i < static_cast<int>(bubble.size()))
            b->SetElementSprite(bubble[i]);
    // Only draws of 0 to 2 get here, so adding 3 gives 3 to 5 and the next choice wins whichever
    // bubble is tapped.
    tempRand += kWinFrom;
    OpenChoice();
}

void AT_IssueTask_JZY_YCL::CloseGame() {
    TaskManualFail();
}

void AT_IssueTask_JZY_YCL::StopBlinking() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_JZY_YCL* item = Blinker(i)) item->StopBlink();
}

void AT_IssueTask_JZY_YCL::CompleteTask(engine::Vec3 position) {
    // Returns early once the task is over, so the base completion isn't run a second time from
    // here.
    if (IsTaskOver()) return;
    StopBlinking();
    choiceOpen_ = false;
    AT_IssueTask::CompleteTask(position);
}

void AT_IssueTask_JZY_YCL::CloseTask() {
    if (IsTaskOver()) return;
    StopBlinking();
    choiceOpen_ = false;
    // The task may be closed while the choice is open, so the bubbles lose their boxes too.
    SetBubbleBoxes(false);
    AT_IssueTask::CloseTask();
}

QV_COMPONENT(AT_IssueTask_JZY_YCL);
