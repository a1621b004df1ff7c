/*
 * Runs a two-way choice test, one of three, with the progress kept in a counter between loads.
 * InitNBEJ reads that counter into testTimes and ChangeRound draws the matching test, leaving the
 * correct button in nowRightChoose. ClickButton compares the pick with it and goes to the lose
 * flow or to ShowTestSuccess, which either saves the next test for a later load or, on the last
 * one, wins. testTimes does not change after loading, so ShowResult still refers to the test on
 * view.
 */
#include "cities/QH/AT_IssueTask_NBEJ_QH.h"

#include "cities/QH/LevelSceneMananger_QH.h"
#include "cities/QH/QHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TriggerElement.h"
#include "level/tasks/GiverTaskSteps.h"

using nodesteps::SetShown;

void AT_IssueTask_NBEJ_QH::Describe(engine::Fields<AT_IssueTask_NBEJ_QH>& f) {
    using T = AT_IssueTask_NBEJ_QH;
    f.Base<AT_PanelGameTask>();
    f.Field("testOne_Left", &T::testOne_Left);
    f.Field("testOne_Right", &T::testOne_Right);
    f.Field("temperatureSpi", &T::temperatureSpi);
    f.Field("testTwo_Left", &T::testTwo_Left);
    f.Field("testTwo_Right", &T::testTwo_Right);
    f.Field("flowerSpri", &T::flowerSpri);
    f.Field("testThree_Left", &T::testThree_Left);
    f.Field("testThree_Right", &T::testThree_Right);
    f.Field("chooseButton", &T::chooseButton);
    f.Field("trigger", &T::trigger);
    // As the string shows, the content calls this panel game7_NBEJ, while the member is the
    // inherited gamePanel.
    f.Field("game7_NBEJ", &T::gamePanel);
    // Drawn at load; described so that a scripted run can read them.
    f.Field("nowRightChoose", &T::nowRightChoose);
    f.Field("testTimes", &T::testTimes);
}

AT_IssueTask_NBEJ_QH::AT_IssueTask_NBEJ_QH() {
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_NBEJ_QH::OnCreate() {
    AT_PanelGameTask::OnCreate();
    if (::ElementContent* opener = trigger.Get())
        opener->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [] { qhsteps::OpenPanel(kPanel); })));
    nodesteps::BindPresses(chooseButton, this, [this](int i) { ClickButton(i); });
}

void AT_IssueTask_NBEJ_QH::InitNBEJ() {
    if (qhsteps::SouvenirTaken(kSlot)) return;
    LevelSceneMananger_QH* counters = qhsteps::Counters();
    const int saved = counters ? counters->GetData1() : LevelSceneMananger_QH::kNone;
    // With nothing saved the first test is chosen and stored at once, so the counter holds a real
    // test number from here on.
    if (saved == LevelSceneMananger_QH::kNone) {
        testTimes = 0;
        if (counters) counters->SetData1(0);
    } else {
        testTimes = saved;
    }
    ChangeRound();
}

void AT_IssueTask_NBEJ_QH::ChangeRound() {
    switch (testTimes) {
        case 0: {
            // Left shows picture b and right shows the other one, with b as the answer. A draw of
            // 1 puts picture 1 on the left and 0 on the right, and button 1 is correct.
            const int b = engine::Random::Int(0, 2);
            SetShown(testOne_Left, b, true);
            SetShown(testOne_Right, 1 - b, true);
            nowRightChoose = b;
            break;
        }
        case 1: {
            const int n = static_cast<int>(temperatureSpi.size());
            const int c = engine::Random::Int(0, 2);
            // The right picture comes from further along the list than the left, so the answer is
            // fixed at 1. With 5 sprites and c at 1, d is 2, 3 or 4; if nothing follows c, both
            // sides show the same sprite.
            const int d = n > c + 1 ? engine::Random::Int(c + 1, n) : c;
            qhsteps::ShowSprite(testTwo_Left.Get(), temperatureSpi, c);
            qhsteps::ShowSprite(testTwo_Right.Get(), temperatureSpi, d);
            nowRightChoose = 1;
            break;
        }
        case 2: {
            SetShown(testThree_Left, true);
            // The flower drawn for the right side is also the answer: b is both the sprite index
            // and the correct button.
            const int b = engine::Random::Int(0, 2);
            qhsteps::ShowSprite(testThree_Right.Get(), flowerSpri, b);
            nowRightChoose = b;
            break;
        }
        default:
            break;
    }
}

void AT_IssueTask_NBEJ_QH::OnTriggerGranted() {
    triggerChat = nodesteps::TextOr(kPassedText, triggerChat);
}

void AT_IssueTask_NBEJ_QH::OnArmed() {
    picked_ = false;
    ChangeBtnState(true);
    // The skip button is shown here only if the panel is already open when the task is armed.
    if (BaseGamePanel* panel = GamePanel(); panel && panel->IsOpen()) panel->ShowSkip();
}

void AT_IssueTask_NBEJ_QH::ChangeBtnState(bool isOpen) {
    qhsteps::SetTakesTaps(chooseButton, isOpen);
}

void AT_IssueTask_NBEJ_QH::ClickButton(int index) {
    if (!CanPick()) return;
    picked_ = true;
    // Taps go off before the answer is judged, so one pick cannot be followed by another while its
    // result is pending.
    ChangeBtnState(false);
    if (index == nowRightChoose) {
        ShowTestSuccess();
        return;
    }
    // Trying again only reopens the buttons. Nothing is redrawn, so the same test with the same
    // answer is still on view.
    ShowPanelLoseFlow(kWrongText, kAgainText, achievementID,
                      engine::Guard(this,
                                    [this] {
                                        picked_ = false;
                                        ChangeBtnState(true);
                                    }),
                      engine::Guard(this, [this] {
                          TaskManualFail();
                          // Giving up overwrites the saved progress with -1, so tests passed on
                          // earlier loads are not kept.
                          if (LevelSceneMananger_QH* counters = qhsteps::Counters())
                              counters->SetData1(-1);
                      }));
}

// In each test the left side ends up matching the right. In the first, with an answer of 0, left
// swaps picture 0 for picture 1, which is what the right side already shows.
void AT_IssueTask_NBEJ_QH::ShowResult() {
    switch (testTimes) {
        case 0:
            SetShown(testOne_Left, nowRightChoose, false);
            SetShown(testOne_Left, 1 - nowRightChoose, true);
            break;
        case 1:
            if (engine::Image* left = testTwo_Left.Get())
                if (engine::Image* right = testTwo_Right.Get()) left->SetSprite(right->GetSprite());
            break;
        case 2:
            qhsteps::ShowSprite(testThree_Left.Get(), flowerSpri, nowRightChoose);
            break;
        default:
            break;
    }
}

void AT_IssueTask_NBEJ_QH::ShowTestSuccess() {
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
    // Test 2 is the last: its result and the win come at once, without the delay or the saved step
    // used for the earlier tests.
    if (testTimes >= 2) {
        ShowResult();
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({}); }));
        return;
    }
    PXUtils::TimeTween(kResultDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         // The task can end during the delay, and a finished task
                                         // must not save progress or speak.
                                         if (IsTaskOver()) return;
                                         ShowResult();
                                         // Passing test 0 stores 1, so the next InitNBEJ opens
                                         // test 1. This comes before the bubble check, so progress
                                         // is kept even when there is no bubble to speak through.
                                         if (LevelSceneMananger_QH* counters = qhsteps::Counters())
                                             counters->SetData1(testTimes + 1);
                                         triggerChatStr = triggerChat;
                                         ATTriggerChatModel* bubble = chatModel.Get();
                                         if (!bubble) return;
                                         isChatAni = true;
                                         engine::Handle<ATTriggerChatModel> h(bubble);
                                         // The old chat has to finish before the new line is
                                         // shown. The bubble may be gone by then, so the handle is
                                         // looked up again, and isChatAni is cleared on that path
                                         // too, or it would stay set.
                                         bubble->EndChat(engine::Guard(this, [this, h] {
                                             ATTriggerChatModel* b = h.Get();
                                             if (!b) {
                                                 isChatAni = false;
                                                 return;
                                             }
                                             b->ShowChat(
                                                 givertask::ChatAnchor(triggerEle.Get()),
                                                 triggerChatStr, GetChatStr(),
                                                 engine::Guard(this, [this] { isChatAni = false; }),
                                                 true, chatOffset);
                                         }));
                                     }))
        .SetTarget(this);
}

// A skip wins the whole task from any of the three tests, not just the current one, and leaves the
// saved counter as it is.
void AT_IssueTask_NBEJ_QH::SkipGame() {
    if (!IsGameLive()) return;
    picked_ = true;
    ChangeBtnState(false);
    if (testTimes >= 2)
        ShowResult();
    else
        PXUtils::TimeTween(kResultDelay, {}, engine::Guard(this, [this] { ShowResult(); }))
            .SetTarget(this);
    // Runs on its own timer, apart from the result above, so it checks for itself that the task
    // has not ended in the meantime.
    PXTimes::AddTime(kSkipWinDelay, engine::Guard(this, [this] {
                         if (IsTaskOver()) return;
                         panelsteps::ShowWin(achievementID,
                                             engine::Guard(this, [this] { CompleteTask({}); }));
                     }));
}

void AT_IssueTask_NBEJ_QH::CompleteTask(engine::Vec3 position) {
    AT_PanelGameTask::CompleteTask(position);
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
}

void AT_IssueTask_NBEJ_QH::TaskManualFail() {
    // Names AT_TaskBase directly and so steps past AT_PanelGameTask, which is why the trigger flag
    // and the skip button are dealt with here.
    AT_TaskBase::TaskManualFail();
    isTriggerTask = false;
    if (BaseGamePanel* panel = GamePanel()) panel->HideSkip();
}

QV_COMPONENT(AT_IssueTask_NBEJ_QH);
