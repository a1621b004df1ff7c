/*
 * Offers a judging task on alternating visits. InitJSP raises the stored visit count and, on the
 * talking visits, InitChat gives the people and the giver an idle line instead. Once the task
 * runs, InitATItem hands each person the right answer and two callbacks: WinFunc counts right
 * picks up to the win, and FailFunc offers a retry that resets the count and runs InitATItem
 * again. The person list, rightId and startChat are read by the same index as the items.
 */
#include "cities/TJ/AT_IssueTask_JSP_TJ.h"

#include "cities/TJ/AT_TaskItem_JSP_TJ.h"
#include "cities/TJ/LevelSceneMananger_TJ.h"
#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_JSP_TJ::Describe(engine::Fields<AT_IssueTask_JSP_TJ>& f) {
    using T = AT_IssueTask_JSP_TJ;
    f.Base<AT_IssueTask>();
    f.Field("taskBox", &T::taskBox);
    f.Field("aT_TaskItem_JSP_TJs", &T::aT_TaskItem_JSP_TJs);
    f.Field("levelSceneMananger_TJ", &T::levelSceneMananger_TJ);
    f.Field("rightId", &T::rightId);
    f.Field("chatInfo", &T::chatInfo);
}

AT_TaskItem_JSP_TJ* AT_IssueTask_JSP_TJ::Person(int i) const {
    return i >= 0 && i < static_cast<int>(aT_TaskItem_JSP_TJs.size()) ? aT_TaskItem_JSP_TJs[i].Get()
                                                                      : nullptr;
}

void AT_IssueTask_JSP_TJ::InitJSP() {
    LevelSceneMananger_TJ* level = levelSceneMananger_TJ.Get();
    if (!level) {
        engine::Log::Error("AT_IssueTask_JSP_TJ: 没有设置levelSceneMananger_TJ");
        return;
    }
    const int count = level->GetData();
    // A count of -1 is treated like 0, so both store 1. Plain adding would turn -1 into 0, which
    // is even, and the first visit would already offer the task. The stored 1 is odd, so everybody
    // talks; the next visit stores 2 and leaves the task on offer.
    const int stored = count == -1 ? 1 : count + 1;
    level->SetData(stored);
    // The count is stored before this test, so a finished slot goes on counting visits.
    if (stored % 2 == 0 || tjsteps::SlotFinished(achievementID)) return;
    givertask::LoadTexts(chatInfo, kFirstIdleText);
    if (engine::Node* box = taskBox.Get()) box->SetActive(false);
    InitChat();
}

void AT_IssueTask_JSP_TJ::InitChat() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i); item && i < static_cast<int>(chatInfo.size()))
            item->Init_Chat(true, chatInfo[i]);
    // The giver's form hides its marks: the task cannot be taken this visit.
    if (AT_TriggerElement* giver = triggerEle.Get(); giver && chatInfo.size() > 3)
        giver->Init_Chat(true, chatInfo[3]);
}

void AT_IssueTask_JSP_TJ::BeforeTriggerChat(ATTriggerChatModel& /*bubble*/) {
    tjsteps::KeepLines(ATelements, startChat);
}

void AT_IssueTask_JSP_TJ::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        ElementContent* content = item->ElementContent();
        tjsteps::SetBox(content, true);
        AT_TaskItem_JSP_TJ* person = Person(i);
        if (!person) continue;
        // startChat holds the lines kept by BeforeTriggerChat. A person past the end of a list
        // gets 0 or an empty line.
        person->SetRightId(i < static_cast<int>(rightId.size()) ? rightId[i] : 0,
                           i < static_cast<int>(startChat.size()) ? startChat[i] : std::string(),
                           engine::Guard(this, [this] { WinFunc(); }),
                           engine::Guard(this, [this] { FailFunc(); }));
        // Guarded by the person, not by the task, since the action touches nothing else.
        if (content)
            content->SetL_ClickAction(engine::Action::From(
                engine::Guard(person, [person] { person->ChangePaopaoState(true); })));
    }
}

void AT_IssueTask_JSP_TJ::WinFunc() {
    if (IsTaskOver()) return;
    // The first two right picks leave here with rightTimes at 1 and 2; the third makes it 3 and
    // opens the pop-up.
    if (++rightTimes < kPicksToWin) return;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({0, 0, 0}); }));
}

void AT_IssueTask_JSP_TJ::FailFunc() {
    if (IsTaskOver()) return;
    ShowPanelLoseFlow(kLossText, kAgainText, achievementID,
                      engine::Guard(this,
                                    [this] {
                                        // Asked again because the slot may have ended while the
                                        // retry panel was open.
                                        if (IsTaskOver()) return;
                                        // Earlier right picks are dropped: after two right and one
                                        // wrong, the retry needs three again.
                                        rightTimes = 0;
                                        for (const auto& p : aT_TaskItem_JSP_TJs) {
                                            if (AT_TaskItem_JSP_TJ* person = p.Get()) {
                                                person->ChangePaopaoState(false);
                                                person->InitData();
                                            }
                                        }
                                        // Comes last: the people are closed and reset first, then
                                        // given their answers and callbacks anew.
                                        InitATItem();
                                    }),
                      engine::Guard(this, [this] {
                          CloseAllPaopao();
                          TaskManualFail();
                      }));
}

void AT_IssueTask_JSP_TJ::CloseTask() {
    AT_IssueTask::CloseTask();
    CloseAllPaopao();
}

void AT_IssueTask_JSP_TJ::CloseAllPaopao() {
    for (const auto& p : aT_TaskItem_JSP_TJs)
        if (AT_TaskItem_JSP_TJ* person = p.Get()) person->ChangePaopaoState(false);
}

QV_COMPONENT(AT_IssueTask_JSP_TJ);
