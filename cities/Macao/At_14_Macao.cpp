/*
 * Holds the task side of a voting game whose rounds are run by At_14_gameTC_Macao. A click on the
 * giver triggers the task, plays the request and then opens the panel and starts the game. From
 * there the panel calls back to switch click boxes, record who is voted out, undo a lost game and
 * complete the task. _isAtelmentsClicked is the shared record of players who are out, and
 * _isExitWindow keeps the panel open while the souvenir waits.
 */
#include "cities/Macao/At_14_Macao.h"

#include "cities/Macao/At_14_gameTC_Macao.h"
#include "cities/Macao/MacaoSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void At_14_Macao::Describe(engine::Fields<At_14_Macao>& f) {
    using T = At_14_Macao;
    f.Base<AT_IssueTask>();
    f.Field("_gameTc", &T::_gameTc);
}

// Sizes the record to the current players and marks them all as still in; the index checks below
// rely on that size.
void At_14_Macao::Initialize() {
    _isAtelmentsClicked.assign(ATelements.size(), false);
}

void At_14_Macao::ResetPicks() {
    Initialize();
    nowCount = 0;
}

static void SetBoxes(At_14_Macao& t, bool on) {
    for (int i = 0; i < static_cast<int>(t.ATelements.size()); ++i)
        if (AT_TaskItem* item = t.ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(on);
}

void At_14_Macao::EnableAllAT() {
    SetBoxes(*this, true);
}

void At_14_Macao::UnEnableAllAT() {
    SetBoxes(*this, false);
}

void At_14_Macao::EnableTriiger() {
    if (AT_TriggerElement* g = triggerEle.Get())
        if (::ElementContent* c = g->ElementContent()) c->SetBoxState(true);
}

void At_14_Macao::UnEnableTrigger() {
    if (AT_TriggerElement* g = triggerEle.Get())
        if (::ElementContent* c = g->ElementContent()) c->SetBoxState(false);
}

// Swaps the giver's line for the voting prompt and opens it at once. RecoverTriigerChat later
// replaces the prompt with the reward line.
void At_14_Macao::ShowTriggerInfo() {
    AT_TriggerElement* g = triggerEle.Get();
    if (!g) return;
    g->Init_Chat(true, _str_CollectItem);
    if (engine::Node* e = g->EMark()) e->SetActive(true);
    g->ClickChat();
}

void At_14_Macao::RecoverTriigerChat() {
    if (AT_TriggerElement* g = triggerEle.Get()) g->Init_Chat(true, rewardTankWord);
}

void At_14_Macao::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    if (isTaskTrigger) return;
    if (!ClaimTriggerSlot()) return;
    TriggerTask();
    AT_TriggerElement* g = triggerEle.Get();
    // The giver and the players are locked while the request plays; the panel opens the boxes
    // again as the game proceeds.
    if (g) g->TriggerGame();
    UnEnableTrigger();
    UnEnableAllAT();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTriggerChatModel* bubble = level && g ? level->GetIssueTaskChat(g->isTopElement) : nullptr;
    chatModel = bubble;
    auto started = engine::Guard(this, [this] {
        isChatAni = false;
        // The panel's first opening draws the undercovers before the rounds.
        if (LevelSceneMananger* l = LevelSceneMananger::Instance()) l->Click_OpenGamePanel(kGameID);
        StartGame();
    });
    // Without a bubble nothing would call started, so it is run directly and the game still
    // begins.
    if (bubble)
        bubble->ShowChat(givertask::ChatAnchor(g), triggerChatStr, GetChatStr(), started, true,
                         chatOffset);
    else
        started();
}

// A click on a player only repeats what that player said. It does not count as a pick; votes go
// through HideClickAchiveItem.
void At_14_Macao::ClickAchieveItem(int i) {
    if (AT_TaskItem* item = ItemAt(i)) item->ClickChat();
}

void At_14_Macao::HideClickAchiveItem(int i) {
    // The base version is named explicitly, because the override above would only open the
    // player's bubble and record no pick.
    AT_IssueTask::ClickAchieveItem(i);
    if (i >= 0 && i < static_cast<int>(_isAtelmentsClicked.size()))
        _isAtelmentsClicked[static_cast<size_t>(i)] = true;
}

// True for a player who has been voted out, false for one still in or an index out of range. The
// panel uses it to leave players out of a round.
bool At_14_Macao::GetCanShow(int i) const {
    return i >= 0 && i < static_cast<int>(_isAtelmentsClicked.size()) &&
           _isAtelmentsClicked[static_cast<size_t>(i)];
}

void At_14_Macao::AddClickAction(int i) {
    if (AT_TaskItem* item = ItemAt(i))
        if (::ElementContent* c = item->ElementContent())
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickAchieveItem(i); })));
}

void At_14_Macao::StartGame() {
    if (At_14_gameTC_Macao* tc = _gameTc.Get()) tc->StartGame();
}

// Puts the players back on show for a retry: active, full size, untinted and at height 0, with x
// and z kept.
void At_14_Macao::ResetAllAt() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        if (engine::Node* m = item->MainObj()) m->SetActive(true);
        if (::ElementContent* c = item->ElementContent()) {
            engine::Node* n = c->GetNode();
            n->SetLocalScale({1, 1, 1});
            engine::Vec3 p = n->LocalPosition();
            n->SetLocalPosition({p.x, 0, p.z});
            if (auto* sr = c->SprteR()) sr->color = {1, 1, 1, 1};
        }
    }
}

void At_14_Macao::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    // Set here and read by the panel's CloseWindow, which refuses to close while it is true.
    _isExitWindow = true;
    macaosteps::OfferRewardOverPanel(*this, triggerEle.Get());
}

void At_14_Macao::TaskGot() {
    AT_IssueTask::TaskGot();
    // Cleared only if the base call really marked the souvenir as taken; otherwise the panel stays
    // open.
    if (isTaskGet) _isExitWindow = false;
}

QV_COMPONENT(At_14_Macao);
