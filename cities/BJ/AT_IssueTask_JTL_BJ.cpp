/*
 * Leads the player through three craft panels from one shop element. ClickShop asks NextGameID
 * which panel is due, and the answer rests on the two tcOver flags alone. ReShow has the giver
 * speak a step's line through a bubble kept in chatModel. A time-out marks the task failed,
 * informs the panels and hides the shop.
 */
#include "cities/BJ/AT_IssueTask_JTL_BJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/GiverTaskSteps.h"

using engine::Log;

void AT_IssueTask_JTL_BJ::Describe(engine::Fields<AT_IssueTask_JTL_BJ>& f) {
    using T = AT_IssueTask_JTL_BJ;
    f.Base<AT_IssueTask>();
    f.Field("elementContent_JTL", &T::elementContent_JTL);
    f.Field("tC_Game2_JTLHZ_BJ", &T::tC_Game2_JTLHZ_BJ);
    f.Field("tC_Game2_JTLPT_BJ", &T::tC_Game2_JTLPT_BJ);
    f.Field("tC_Game2_JTLDL_BJ", &T::tC_Game2_JTLDL_BJ);
    f.Field("chatStr", &T::chatStr);
}

void AT_IssueTask_JTL_BJ::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* shop = elementContent_JTL.Get())
        shop->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_JTL_BJ::ClickShop));
    else
        Log::Error("AT_IssueTask_JTL_BJ: 没有设置店铺元素");
}

// The flags {false, false} give 2, {true, false} give 3 and {true, true} give 4. The remaining
// pair {false, true} falls through to -1, on which ClickShop opens nothing.
int AT_IssueTask_JTL_BJ::NextGameID() const {
    if (!tcOver[0] && !tcOver[1]) return kStepOneGameID;
    if (tcOver[0] && !tcOver[1]) return kStepTwoGameID;
    if (tcOver[0] && tcOver[1]) return kStepThreeGameID;
    return -1;
}

void AT_IssueTask_JTL_BJ::ClickShop() {
    // The shop shows only between the giving and the task's end.
    if (!isTaskTrigger || IsTaskOver()) return;
    const int gameID = NextGameID();
    if (gameID < 0) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(gameID);
}

void AT_IssueTask_JTL_BJ::ShowShop(bool shown) {
    if (::ElementContent* shop = elementContent_JTL.Get()) shop->GetNode()->SetActive(shown);
}

void AT_IssueTask_JTL_BJ::OnTriggerGranted() {
    givertask::LoadTexts(chatStr, kFirstLineText);
}

void AT_IssueTask_JTL_BJ::InitATItem() {
    ShowShop(true);
}

void AT_IssueTask_JTL_BJ::ReShow(int index) {
    // chatStr is a content field, so its length is not fixed at two; the index is checked before
    // the bubble is touched.
    if (index < 0 || index >= static_cast<int>(chatStr.size())) {
        Log::Error("AT_IssueTask_JTL_BJ: 没有第" + std::to_string(index) + "句台词");
        return;
    }
    AT_TriggerElement* giver = triggerEle.Get();
    ATTriggerChatModel* bubble = chatModel.Get();
    // The bubble taken here is stored in chatModel, so the next line finds it there and need not
    // take another.
    if (!bubble) {
        bubble = givertask::TakeGiverBubble(*this, true);
        chatModel = bubble;
    }
    if (!giver || !bubble) return;
    // Raised before ShowChat because the callback lowers it: set after the call, it would stay
    // true for good if the callback had already run.
    isChatAni = true;
    bubble->ShowChat(givertask::ChatAnchor(giver), chatStr[static_cast<size_t>(index)],
                     GetChatStr(), engine::Guard(this, [this] { isChatAni = false; }), true,
                     ChatOffset::mid);
}

void AT_IssueTask_JTL_BJ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // Set before the panels are told, so a panel that reads the flag while handling the time-out
    // already finds it true. Handles that are not set are skipped in the loop.
    taskIsFail = true;
    for (const auto* step : {&tC_Game2_JTLDL_BJ, &tC_Game2_JTLPT_BJ, &tC_Game2_JTLHZ_BJ})
        if (BaseGamePanel* panel = step->Get()) panel->OnTaskTimeOut();
    ShowShop(false);
}

QV_COMPONENT(AT_IssueTask_JTL_BJ);
