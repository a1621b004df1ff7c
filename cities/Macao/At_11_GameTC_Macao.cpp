/*
 * Runs a number lock next to a looping show of clues. Presses on the digit buttons step
 * _btnNumber, which feeds both the displayed texts and GetNumber. OnConfirm pauses the clues and
 * passes the check's result to OverGame, and ending_ carries out the win, or the loss with its
 * retry. InitSeq builds the clue loop once; later steps pause or restart it, guarded by hasSeq_.
 */
#include "cities/Macao/At_11_GameTC_Macao.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"
#include "level/tasks/AT_IssueTask.h"

namespace tw = engine::tween;

void At_11_GameTC_Macao::Describe(engine::Fields<At_11_GameTC_Macao>& f) {
    using T = At_11_GameTC_Macao;
    f.Base<BaseGamePanel>();
    f.Field("_showItems", &T::_showItems);
    f.Field("_btns_Click", &T::_btns_Click);
    f.Field("_texs_ShowNumbers", &T::_texs_ShowNumbers);
    f.Field("_numberLimit", &T::_numberLimit);
    f.Field("_currectNumber", &T::_currectNumber);
    f.Field("_task", &T::_task);
    f.Field("_btn_Skip", &T::_btn_Skip);
    f.Method("OnConfirm", &T::OnConfirm);
}

AT_TaskBase* At_11_GameTC_Macao::PanelTask() const {
    return _task.Get();
}

void At_11_GameTC_Macao::InitPanel() {
    BaseGamePanel::InitPanel();
    // Must come before the refresh and the presses, as both take their bounds from this list.
    _btnNumber.assign(_btns_Click.size(), 0);
    OnRefreshShowNumbers();
    // The clues start invisible, so the loop's first step fades in clue 0 alone.
    for (auto& h : _showItems)
        if (engine::UiGroup* g = h.Get()) g->SetAlpha(0);
    nodesteps::BindPresses(_btns_Click, this, [this](int i) { OnClick(i); });
    InitSeq();
}

void At_11_GameTC_Macao::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(TaskLive() && !ending_.Decided());
}

// Builds one endless sequence of cross-fades, each followed by a wait. With three clues the steps
// are 2 to 0, 0 to 1 and 1 to 2, so the last clue hands over to the first when the loop starts
// again.
void At_11_GameTC_Macao::InitSeq() {
    if (hasSeq_) return;
    const int n = static_cast<int>(_showItems.size());
    if (n == 0) return;
    hasSeq_ = true;
    auto seq = tw::NewSequence();
    for (int k = 0; k < n; ++k) {
        engine::UiGroup* out = _showItems[static_cast<size_t>((k + n - 1) % n)].Get();
        engine::UiGroup* in = _showItems[static_cast<size_t>(k)].Get();
        if (out && in)
            seq = seq.Append(tw::FadeGroup(out, 0, kFadeSeconds))
                      .Join(tw::FadeGroup(in, 1, kFadeSeconds));
        // Appended even when a group is unset, so the step keeps its waiting time.
        seq = seq.AppendInterval(kClueWait);
    }
    showtSeq_ = seq.SetLoops(-1).SetTarget(this);
}

void At_11_GameTC_Macao::OnClick(int index) {
    if (index < 0 || index >= static_cast<int>(_btnNumber.size())) return;
    engine::Log::Info(std::to_string(index));
    // A button without an entry in _numberLimit runs up to 9.
    const int limit = index < static_cast<int>(_numberLimit.size())
                          ? _numberLimit[static_cast<size_t>(index)]
                          : 9;
    int& digit = _btnNumber[static_cast<size_t>(index)];
    // The limit itself can be reached: with limit 3 the presses give 1, 2, 3 and then 0.
    digit = digit < limit ? digit + 1 : 0;
    OnRefreshShowNumbers();
}

void At_11_GameTC_Macao::OnRefreshShowNumbers() {
    // Stops at the shorter list, so a button without a text still counts its digit.
    for (size_t i = 0; i < _texs_ShowNumbers.size() && i < _btnNumber.size(); ++i)
        if (engine::Text* t = _texs_ShowNumbers[i].Get()) t->SetText(std::to_string(_btnNumber[i]));
}

// Joins the digits in button order as text, so 0, 4, 2 gives 042 with its leading zero.
std::string At_11_GameTC_Macao::GetNumber() const {
    std::string s;
    for (int d : _btnNumber) s += std::to_string(d);
    return s;
}

void At_11_GameTC_Macao::OnConfirm() {
    if (ending_.Decided() || !TaskLive()) return;
    // Holds the clues still while the result is shown; ResetGame starts them again for a retry.
    if (hasSeq_) showtSeq_.Pause();
    engine::Log::Info(GetNumber());
    OverGame(CheckResult());
}

void At_11_GameTC_Macao::OverGame(bool win) {
    if (win)
        OnGameSuccess();
    else
        OnGameFailure();
}

void At_11_GameTC_Macao::OnGameSuccess() {
    // Also reached without a confirm through a skip; the window closes before the task is
    // completed.
    ending_.Win(*this, TaskLive(), TaskSlot(), [this] {
        CloseWindow();
        CompletePanelTask();
    });
}

void At_11_GameTC_Macao::OnGameFailure() {
    // The skip stays through the loss and its retry.
    ending_.Lose(
        *this, TaskLive(), kFailText, kAgainText, -1, [this] { ResetGame(); },
        [this] {
            CloseWindow();
            FailPanelTask();
        },
        panelsteps::Ending::Skip::Keep);
}

// Reopens the ending so that OnConfirm accepts input again, and plays the clues from the start.
// The digits stay as the player left them.
void At_11_GameTC_Macao::ResetGame() {
    ending_.Reopen();
    if (hasSeq_) showtSeq_.Restart();
}

QV_COMPONENT(At_11_GameTC_Macao);
