/*
 * Runs the lineup puzzle: two taps exchange two ladies' nowPos, and the board is solved when every
 * nowPos equals that place's id. Items, places and ladies are parallel lists, so one index names
 * the same lady in all three. Her own line is saved when the request is granted, replaced by her
 * rank when the items are set up, and put back on a win or a time-out. A solved board and a skip
 * both end in the win pop-up, whose callback completes the task before Won restores the lines.
 */
#include "cities/JL/AT_IssueTask_THG_JL.h"

#include "cities/JL/AT_TaskItem_THG_JL.h"
#include "cities/JL/Game1_THG_JL_People.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_THG_JL::Describe(engine::Fields<AT_IssueTask_THG_JL>& f) {
    using T = AT_IssueTask_THG_JL;
    f.Base<AT_PanelGameTask>();
    f.Field("game1_THG_JL", &T::gamePanel);
    f.Field("skipButton", &T::skipButton);
    f.Field("game1_THG_JL_Peoples", &T::game1_THG_JL_Peoples);
    f.Field("aT_TaskItem_THG_JLs", &T::aT_TaskItem_THG_JLs);
    f.Field("chatInfo", &T::chatInfo);
    f.Method("ClickTrigger", &T::ClickTrigger);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

// Returns null for an index outside the list as well as for an unset handle, so callers test the
// pointer and need no range check of their own.
Game1_THG_JL_People* AT_IssueTask_THG_JL::Place(int i) const {
    if (i < 0 || i >= static_cast<int>(game1_THG_JL_Peoples.size())) return nullptr;
    return game1_THG_JL_Peoples[static_cast<size_t>(i)].Get();
}

AT_TaskItem_THG_JL* AT_IssueTask_THG_JL::Lady(int i) const {
    if (i < 0 || i >= static_cast<int>(aT_TaskItem_THG_JLs.size())) return nullptr;
    return aT_TaskItem_THG_JLs[static_cast<size_t>(i)].Get();
}

void AT_IssueTask_THG_JL::ClickTrigger() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_THG_JL::OnTriggerGranted() {
    givertask::LoadTexts(chatInfo, kFirstRankText);
    isTriggerTask = true;
    startChatInfo.clear();
    for (size_t i = 0; i < aT_TaskItem_THG_JLs.size(); ++i) {
        AT_TaskItem_THG_JL* lady = Lady(static_cast<int>(i));
        // A missing lady still gets an empty entry, which keeps startChatInfo index for index with
        // the ladies when InitStartChat reads it back.
        startChatInfo.push_back(lady ? lady->chatStr : std::string());
    }
    nodesteps::SetShown(skipButton, true);
}

void AT_IssueTask_THG_JL::InitATItem() {
    AT_PanelGameTask::InitATItem();
    // Her rank becomes her line; the tap then selects or swaps her.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem_THG_JL* lady = Lady(i);
        // The scene may hold more items than there are rank lines; those beyond chatInfo keep
        // their text and get no tap here.
        if (!lady || i >= static_cast<int>(chatInfo.size())) continue;
        lady->ClickChangeChatColor(1);
        lady->Init_Chat(true, chatInfo[static_cast<size_t>(i)]);
        BindItemClick(i);
    }
}

// The first position is kept before either lady moves, because pa->nowPos may already have changed
// by the second call. With a on 2 and b on 5, a goes to 5 and b to 2; if either place is missing,
// neither moves.
void AT_IssueTask_THG_JL::Swap(int a, int b) {
    Game1_THG_JL_People* pa = Place(a);
    Game1_THG_JL_People* pb = Place(b);
    if (!pa || !pb) return;
    const int p = pa->nowPos;
    pa->ChangePos(pb->nowPos);
    pb->ChangePos(p);
}

// Lady 0 takes part in every exchange: with eight ladies she is swapped eight times with a
// randomly drawn one, and drawing 0 changes nothing. Because positions are only exchanged, no two
// ladies end up on the same place.
void AT_IssueTask_THG_JL::UpsetOrdors() {
    const int n = static_cast<int>(ATelements.size());
    for (int k = 0; k < n; ++k) Swap(0, engine::Random::Int(0, n));
}

void AT_IssueTask_THG_JL::ClickAchieveItem(int clickItemIndex) {
    if (!IsGameLive()) return;
    const int i = clickItemIndex;
    // No selection is stored as -1, so this tap is the first of a pair: it just marks the lady and
    // waits for the second.
    if (selectedId == -1) {
        if (AT_TaskItem_THG_JL* lady = Lady(i)) lady->ClickChat();
        selectedId = i;
        if (Game1_THG_JL_People* p = Place(i)) p->BackOff();
        return;
    }
    const int selected = selectedId;
    // Cleared before the second tap is acted on, so a cancel and a swap both leave the next tap to
    // start a new pair.
    selectedId = -1;
    if (AT_TaskItem_THG_JL* lady = Lady(selected)) lady->CloseChat();
    // A second tap on the same lady cancels the selection and undoes her step back.
    if (i == selected) {
        if (Game1_THG_JL_People* p = Place(i)) p->MoveForward();
        return;
    }
    // A swap that solves the board must also bring the first-tapped lady home, so testing her
    // alone misses no win and spares the full scan otherwise.
    Swap(selected, i);
    // Only the first-tapped lady's arrival is judged.
    if (Game1_THG_JL_People* p = Place(selected); p && p->nowPos == p->id) IsWin();
}

// Stops at the first lady out of place; an unset handle is skipped and so does not hold up the
// win.
void AT_IssueTask_THG_JL::IsWin() {
    for (auto& h : game1_THG_JL_Peoples)
        if (Game1_THG_JL_People* p = h.Get(); p && p->nowPos != p->id) return;
    // The solved lineup takes no more swaps while the pop-up shows.
    ClosePeopleBoxState();
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            CompleteTask({0, 0, 0});
                            Won();
                            nodesteps::SetShown(skipButton, false);
                        }));
}

void AT_IssueTask_THG_JL::Won() {
    InitStartChat();
    isTriggerTask = false;
}

void AT_IssueTask_THG_JL::InitStartChat() {
    for (size_t i = 0; i < aT_TaskItem_THG_JLs.size(); ++i) {
        AT_TaskItem_THG_JL* lady = aT_TaskItem_THG_JLs[i].Get();
        if (!lady) continue;
        lady->ClickChangeChatColor(0);
        // Before any grant startChatInfo is empty, so just the colour is reset and the lines stay
        // as they are.
        if (i < startChatInfo.size()) lady->Init_Chat(true, startChatInfo[i]);
    }
}

void AT_IssueTask_THG_JL::ClosePeopleBoxState() {
    for (auto& h : aT_TaskItem_THG_JLs)
        if (AT_TaskItem_THG_JL* lady = h.Get())
            if (::ElementContent* content = lady->ElementContent()) content->SetBoxState(false);
}

// The callback passes true, so once the skip button's flow calls it, SeeAdCallBack goes straight
// on to SkipGame.
void AT_IssueTask_THG_JL::SeeAd() {
    TapSkipButton(
        *this, SkipRules{}, panelsteps::SkipAdvID(achievementID), skipButton.Get(),
        [this] { return IsGameLive(); }, [this] { SeeAdCallBack(true); });
}

void AT_IssueTask_THG_JL::SeeAdCallBack(bool watched) {
    if (watched) SkipGame();
}

void AT_IssueTask_THG_JL::SkipGame() {
    nodesteps::SetShown(skipButton, false);
    ClosePeopleBoxState();
    // A lady may still be selected from a first tap. Her bubble has to be closed before selectedId
    // is reset, since the index is needed to find her.
    if (selectedId != -1)
        if (AT_TaskItem_THG_JL* lady = Lady(selectedId)) lady->CloseChat();
    selectedId = -1;
    // Sending each lady to her own id gives the same state IsWin looks for, so the pop-up is shown
    // directly without another check.
    for (auto& h : game1_THG_JL_Peoples)
        if (Game1_THG_JL_People* p = h.Get()) p->ChangePos(p->id);
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            CompleteTask({0, 0, 0});
                            Won();
                        }));
}

void AT_IssueTask_THG_JL::TaskTimeOut() {
    // Read before the base call, which may itself end the task. A task that was already over
    // leaves here, with its button and lines untouched.
    const bool wasOver = IsTaskOver();
    AT_PanelGameTask::TaskTimeOut();
    if (wasOver) return;
    nodesteps::SetShown(skipButton, false);
    InitStartChat();
}

QV_COMPONENT(AT_IssueTask_THG_JL);
