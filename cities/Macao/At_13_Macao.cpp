/*
 * Drives one task shared by several gamblers, each with its own chat line and won flag. A tap goes
 * through ClickTriggerEle, which starts the task, shows the chat and takes the tap action from the
 * others; the panel then asks GetIsGanClick before it opens a table. CompleteTask records each win
 * and, when all flags are set, ends the task and offers the souvenir, which TaskGot closes off.
 * The won flags are the saved state: GetDataStr writes them and InitializeData reads them back.
 */
#include "cities/Macao/At_13_Macao.h"

#include "cities/Macao/LevelManager_Macao.h"
#include "cities/Macao/MacaoSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void At_13_Macao::Describe(engine::Fields<At_13_Macao>& f) {
    using T = At_13_Macao;
    f.Base<AT_IssueTask>();
    f.Field("_triggerElements", &T::_triggerElements);
    f.Field("_triggerChatStr", &T::_triggerChatStr);
}

AT_TriggerElement* At_13_Macao::Gambler(int i) const {
    return nodesteps::At(_triggerElements, i);
}

void At_13_Macao::OnCreate() {
    AT_IssueTask::OnCreate();
    _isTriggerIsClicked.clear();
    for (auto& h : _triggerElements) {
        if (AT_TriggerElement* g = h.Get()) {
            g->Init_Chat(false, "");
            nodesteps::SetLocalZ(g->GetNode(), -2);
        }
        // A missing gambler gets a slot too, so the index stays equal to the one in
        // _triggerElements. These flags are not part of the data string: a gambler has to be
        // tapped again after each load.
        _isTriggerIsClicked.push_back(false);
    }
}

void At_13_Macao::InitTask() {
    isTaskOver_ = false;
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->isInit = true;
    ChangeATElementState(true);
    setCount = static_cast<int>(ATelements.size());
    for (int i = 0; i < static_cast<int>(_triggerElements.size()); ++i) {
        AT_TriggerElement* g = Gambler(i);
        if (!g) continue;
        ::ElementContent* content = g->ElementContent();
        if (content) content->SetBoxState(true);
        g->InitTriggerState(finishElement.Get(), this, true);
        // The index is captured by value, so each gambler reports its own number. The guard ties
        // the callback to this task's lifetime.
        if (content)
            content->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickTriggerEle(i); })));
    }
    // Sized here because ClickTriggerEle checks its index against _triggerElements only, then
    // reads this list.
    _isTriggerIsPlayed.assign(_triggerElements.size(), false);
    InitATItem();
}

void At_13_Macao::InitATItem() {
    _nextPlay = nodesteps::TextOr(kNextText, _nextPlay);
    givertask::LoadTexts(_triggerChatStr, kFirstGamblerText);
    AT_TaskBase::InitATItem();
}

// Turns off the marks, the task icon and the box of a gambler whose game is already won.
void At_13_Macao::Silence(int i) {
    AT_TriggerElement* g = Gambler(i);
    if (!g) return;
    g->SetAllMark(false, {});
    if (::ElementContent* icon = g->TaskIconElement()) icon->SetBoxState(false);
    if (::ElementContent* content = g->ElementContent()) content->SetBoxState(false);
}

void At_13_Macao::InitializeData(const std::string& data) {
    _isTriggerIsPlayed.clear();
    int played = 0;
    for (char c : data) {
        // Anything other than '0' counts as won: "1010" marks gamblers 0 and 2 and gives played =
        // 2.
        _isTriggerIsPlayed.push_back(c != '0');
        if (c != '0') ++played;
    }
    // A short or empty string is filled up with games not won, and a long one is cut to the number
    // of gamblers.
    _isTriggerIsPlayed.resize(_triggerElements.size(), false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const bool finished = level && level->BaseIDGetAchieveIsComplete(kSlot);
    // Covers a casino still in progress and one whose souvenir was achieved; in both, the won
    // gamblers stay silent.
    if (played < LevelManager_Macao::kGames || finished) {
        for (int i = 0; i < static_cast<int>(_isTriggerIsPlayed.size()); ++i)
            if (_isTriggerIsPlayed[static_cast<size_t>(i)]) Silence(i);
        // With some games won and the souvenir still open, the collect bar is given the task and
        // its count at once, without waiting for a tap.
        if (!finished && played > 0)
            if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
                bar->ClickATTask(this, GetTaskCountInfo(false));
        return;
    }
    // Four won but the souvenir not taken: the casino starts again in memory.
    if (LevelManager_Macao* manager = LevelManager_Macao::Current())
        manager->_innerData._game13Data = LevelManager_Macao::kNoGames;
    // No gambler is silenced on this path, so all of them can be played again.
    _isTriggerIsPlayed.assign(_triggerElements.size(), false);
}

void At_13_Macao::ClickTriggerEle(int i) {
    // isChatAni drops taps that arrive while a chat is still running; the unlock callback given to
    // the bubble clears it.
    if (isChatAni || i < 0 || i >= static_cast<int>(_triggerElements.size())) return;
    isChatAni = true;
    _isTriggerIsClicked[static_cast<size_t>(i)] = true;
    _curClickIndex = i;
    AT_TriggerElement* g = Gambler(i);
    auto unlock = engine::Guard(this, [this] { isChatAni = false; });
    // A gambler already won only repeats the current bubble; the task is not triggered again.
    if (isTaskTrigger && _isTriggerIsPlayed[static_cast<size_t>(i)]) {
        if (ATTriggerChatModel* bubble = chatModel.Get())
            bubble->ReShowChat(givertask::ChatAnchor(g), unlock);
        else
            isChatAni = false;
        return;
    }
    if (!ClaimTriggerSlot()) return;
    if (!isTaskTrigger) TriggerTask();
    if (g) g->TriggerGame();
    // Sets the side of the bubble by gambler: 0 is mid, 1 and 2 are left, 3 is right, and any
    // further one is mid.
    static constexpr ChatOffset kSides[] = {ChatOffset::mid, ChatOffset::left, ChatOffset::left,
                                            ChatOffset::right};
    const ChatOffset side = i < 4 ? kSides[i] : ChatOffset::mid;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTriggerChatModel* bubble = level && g ? level->GetIssueTaskChat(g->isTopElement) : nullptr;
    chatModel = bubble;
    // A gambler without a line of its own speaks the task's general triggerChatStr.
    const std::string line = i < static_cast<int>(_triggerChatStr.size())
                                 ? _triggerChatStr[static_cast<size_t>(i)]
                                 : triggerChatStr;
    if (bubble)
        bubble->ShowChat(givertask::ChatAnchor(g), line, GetChatStr(), unlock, true, side);
    else
        isChatAni = false;
    // Only the tapped gambler keeps its marks and tap action, so the others cannot be chosen after
    // it.
    for (int k = 0; k < static_cast<int>(_triggerElements.size()); ++k) {
        if (k == i) continue;
        if (AT_TriggerElement* other = Gambler(k)) {
            other->SetAllMark(false, {});
            if (::ElementContent* content = other->ElementContent()) content->SetL_ClickAction({});
        }
    }
}

// Ends the running chat whatever the answer is. A table may open only if its gambler was tapped
// since the task was created and its game is not yet won.
bool At_13_Macao::GetIsGanClick(int index) {
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    return index >= 0 && index < static_cast<int>(_isTriggerIsClicked.size()) &&
           _isTriggerIsClicked[static_cast<size_t>(index)] &&
           !_isTriggerIsPlayed[static_cast<size_t>(index)];
}

void At_13_Macao::DisableTrigger() {
    for (auto& h : _triggerElements)
        if (AT_TriggerElement* g = h.Get())
            if (::ElementContent* c = g->ElementContent()) c->SetBoxState(false);
}

// Undoes DisableTrigger for won gamblers as well. The tapped one still has its click action, so it
// can answer with the repeated bubble.
void At_13_Macao::EnableTrigger() {
    for (auto& h : _triggerElements)
        if (AT_TriggerElement* g = h.Get())
            if (::ElementContent* c = g->ElementContent()) c->SetBoxState(true);
}

void At_13_Macao::CompleteTask(int i) {
    if (i < 0 || i >= static_cast<int>(_isTriggerIsPlayed.size()) || IsTaskOver()) return;
    // Set before the completeness test, so that the last win counts: flags 1,1,1,0 with i = 3
    // become complete here.
    _isTriggerIsPlayed[static_cast<size_t>(i)] = true;
    AT_TriggerElement* g = Gambler(i);
    if (GetIsCompolete()) {
        if (!BeginTaskOver("完成")) return;
        isTaskEnd = true;
        if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
            bar->FinishTask(achievementID);
        if (g) {
            g->TaskEnd(true, "下次再来帮我把！");
            macaosteps::OfferRewardOverPanel(*this, g);
        }
        // Keeps the casino panel from closing until TaskGot has handed over the souvenir.
        _isExitWindow = true;
    } else if (g) {
        // Games remain, so this gambler's marks go off and it says the _nextPlay line instead.
        g->SetAllMark(false, {});
        g->Init_Chat(true, _nextPlay);
        g->ClickChat();
    }
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    isChatAni = false;
}

void At_13_Macao::TaskGot() {
    AT_IssueTask::TaskGot();
    // If the base class did not register the souvenir as taken, the gambler is not finished and
    // the panel stays locked.
    if (!isTaskGet) return;
    if (AT_TriggerElement* g = Gambler(_curClickIndex)) g->TaskFinish();
    _isExitWindow = false;
}

// One character per gambler in list order, the form InitializeData reads: wins of 0 and 3 among
// four give "1001".
std::string At_13_Macao::GetDataStr() const {
    std::string s;
    for (bool b : _isTriggerIsPlayed) s += b ? '1' : '0';
    return s;
}

bool At_13_Macao::GetIsCompolete() const {
    // Without this check a casino with no gamblers would pass the loop and count as complete.
    if (_isTriggerIsPlayed.empty()) return false;
    for (bool b : _isTriggerIsPlayed)
        if (!b) return false;
    return true;
}

int At_13_Macao::GetPlayedCount() const {
    int n = 0;
    for (bool b : _isTriggerIsPlayed) n += b ? 1 : 0;
    return n;
}

void At_13_Macao::CloseTask() {
    if (!BeginTaskOver("关闭")) return;
    CloseTaskSteps();
    // With every game marked as played, GetIsGanClick refuses all tables from now on. The flags
    // change only in memory here.
    _isTriggerIsPlayed.assign(_triggerElements.size(), true);
    for (auto& h : _triggerElements)
        if (AT_TriggerElement* g = h.Get()) g->SetAllMark(false, {});
    // Only the gambler tapped last speaks the failure line; with none tapped, nobody does.
    if (AT_TriggerElement* g = Gambler(_curClickIndex)) g->TaskEnd(false, taskFailChatStr);
}

QV_COMPONENT(At_13_Macao);
