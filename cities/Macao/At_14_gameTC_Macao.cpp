/*
 * Runs an undercover game of at most two voting rounds. StartGame shows the round banner, RunRound
 * hands out the lines, Speak plays them one by one on timers and OpenVote lets the player choose.
 * CollectItem then starts the second round, wins or loses. _gameProcess selects the round's
 * sprite, texts and timing, while ending_ keeps late timers from acting on a decided game.
 * Initialize must come before StartGame, because it draws the undercovers and clears both.
 */
#include "cities/Macao/At_14_gameTC_Macao.h"

#include <algorithm>

#include "cities/Macao/At_14_Macao.h"
#include "cities/Macao/MacaoExtention.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/TipsMgr.h"
#include "level/NodeSteps.h"
#include "level/tasks/GiverTaskSteps.h"

namespace tw = engine::tween;

namespace {
// gap is the time from one line to the next; wait is the time from the start of the last line to
// the vote, both in seconds.
struct RoundTiming {
    float gap, wait;
};
constexpr RoundTiming kTimings[] = {{2.5f, 5}, {2, 10}};
}  // namespace

void At_14_gameTC_Macao::Describe(engine::Fields<At_14_gameTC_Macao>& f) {
    using T = At_14_gameTC_Macao;
    f.Base<BaseGamePanel>();
    f.Field("_sps_Round", &T::_sps_Round);
    f.Field("_task", &T::_task);
    f.Field("_obj_Key", &T::_obj_Key);
    f.Field("_obj_Round", &T::_obj_Round);
    f.Field("_img_ShowRound", &T::_img_ShowRound);
    f.Field("_tran_ChooseItems", &T::_tran_ChooseItems);
    f.Field("_clickItemViews", &T::_clickItemViews);
    f.Field("_btn_Skip", &T::_btn_Skip);
    // This visit's draw, for the scripted runs that read it.
    f.Field("_underCoverIDs", &T::_underCoverIDs);
}

AT_TaskBase* At_14_gameTC_Macao::PanelTask() const {
    return _task.Get();
}

// The undercovers are the positions at which the values 0 and 1 landed in the shuffled list. For
// {3, 0, 4, 1, 2} these are 1 and 3, so players 1 and 3 are undercover. In a shuffle of distinct
// numbers the two always differ; a list with fewer than two players yields fewer.
std::vector<int> At_14_gameTC_Macao::Undercovers(const std::vector<int>& randomIDs) {
    std::vector<int> out;
    for (int v : {0, 1}) {
        auto it = std::find(randomIDs.begin(), randomIDs.end(), v);
        if (it != randomIDs.end()) out.push_back(static_cast<int>(it - randomIDs.begin()));
    }
    return out;
}

// Normal players and undercovers draw from their own lists with separate counters, and players who
// are out use up no line. With four players, player 1 out and player 2 undercover, the result is
// 0: normal[0], 2: cover[0], 3: normal[1]. When a list runs short, the player still gets a turn
// with an empty line.
std::vector<std::pair<int, std::string>> At_14_gameTC_Macao::RoundLines(
    const std::vector<bool>& out, const std::vector<int>& undercovers,
    const std::vector<std::string>& normal, const std::vector<std::string>& cover) {
    std::vector<std::pair<int, std::string>> lines;
    size_t n = 0, c = 0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        if (out[static_cast<size_t>(i)]) continue;
        const bool isCover =
            std::find(undercovers.begin(), undercovers.end(), i) != undercovers.end();
        const auto& list = isCover ? cover : normal;
        size_t& k = isCover ? c : n;
        lines.emplace_back(i, k < list.size() ? list[k] : std::string());
        ++k;
    }
    return lines;
}

void At_14_gameTC_Macao::InitPanel() {
    BaseGamePanel::InitPanel();
    givertask::LoadTexts(_strs_Round1_Normal, 2928);
    givertask::LoadTexts(_strs_Round1_UnderCover, 2931);
    givertask::LoadTexts(_strs_Round2_Normal, 2933);
    givertask::LoadTexts(_strs_Round2_UnderCover, 2936);
    _tcCloseTips = nodesteps::TextOr(kCloseTipText, _tcCloseTips);
    Initialize();
    nodesteps::BindPresses(_clickItemViews, this, [this](int i) { CollectItem(i); });
}

// Sets up a fresh game both at the panel's first opening and on a retry: new undercovers, nobody
// out, voting closed, first round. The banner and the vote bar are scaled to nothing, not switched
// off, as they are later shown by scaling them up.
void At_14_gameTC_Macao::Initialize() {
    GetUndercover();
    if (At_14_Macao* task = _task.Get()) task->Initialize();
    _isCanCollect = false;
    _gameProcess = 0;
    ending_.Reopen();
    nodesteps::SetShown(_obj_Key, false);
    if (engine::Node* r = _obj_Round.Get()) r->SetLocalScale({0, 0, 0});
    ScaleVoteBar(0);
}

// Shuffles the numbers 0 to players - 1, so that each player is equally a candidate; without a
// task the list is empty and nobody is drawn.
void At_14_gameTC_Macao::GetUndercover() {
    _randomIDs.clear();
    const int players = _task.Get() ? static_cast<int>(_task->ATelements.size()) : 0;
    for (int i = 0; i < players; ++i) _randomIDs.push_back(i);
    MacaoExtention::RandomList(_randomIDs);
    _underCoverIDs = Undercovers(_randomIDs);
}

void At_14_gameTC_Macao::ScaleVoteBar(float to) {
    if (engine::Node* bar = _tran_ChooseItems.Get()) {
        tw::KillTweens(bar);
        tw::ScaleTo(bar, to, 0.3f);
    }
}

// Starts either round, as CollectItem calls it again after raising _gameProcess. Players and giver
// are locked until they speak or the vote opens. The banner takes 0.3 + 1 + 0.3 = 1.6 seconds
// before the lines begin; without one they begin at once.
void At_14_gameTC_Macao::StartGame() {
    At_14_Macao* task = _task.Get();
    if (!task || !task->IsTaskLive()) return;
    task->UnEnableAllAT();
    task->UnEnableTrigger();
    nodesteps::SetShown(_obj_Key, true);
    if (engine::Image* img = _img_ShowRound.Get())
        if (static_cast<size_t>(_gameProcess) < _sps_Round.size())
            img->SetSprite(_sps_Round[static_cast<size_t>(_gameProcess)]);
    ShowSkip();
    _isCanCollect = false;
    engine::Node* banner = _obj_Round.Get();
    auto start = engine::Guard(this, [this] { RunRound(); });
    if (!banner) {
        start();
        return;
    }
    tw::KillTweens(banner);
    banner->SetLocalScale({0, 0, 0});
    tw::NewSequence()
        .Append(tw::ScaleTo(banner, 1, 0.3f))
        .AppendInterval(1)
        .Append(tw::ScaleTo(banner, 0, 0.3f))
        .AppendCallback(start)
        .SetTarget(this);
}

void At_14_gameTC_Macao::RunRound() {
    At_14_Macao* task = _task.Get();
    if (!task) return;
    // Rebuilt each round from the task's record, so the player voted out in round one has no line
    // in round two.
    std::vector<bool> out;
    for (int i = 0; i < static_cast<int>(task->ATelements.size()); ++i)
        out.push_back(task->GetCanShow(i));
    const bool second = _gameProcess > 0;
    auto lines = RoundLines(out, _underCoverIDs, second ? _strs_Round2_Normal : _strs_Round1_Normal,
                            second ? _strs_Round2_UnderCover : _strs_Round1_UnderCover);
    const RoundTiming t = kTimings[second ? 1 : 0];
    Speak(std::move(lines), 0, t.gap, t.wait);
}

// Plays one line, then schedules itself for the next, carrying the list along in the timer. The
// checks at the top run on each step, so the chain stops once the game is decided or the task is
// gone.
void At_14_gameTC_Macao::Speak(std::vector<std::pair<int, std::string>> lines, size_t next,
                               float gap, float wait) {
    At_14_Macao* task = _task.Get();
    if (!task || ending_.Decided()) return;
    if (next >= lines.size()) {
        // The last line has already been given its gap, so only the rest is waited for: 5 - 2.5 =
        // 2.5 seconds in round one and 10 - 2 = 8 in round two.
        PXUtils::TimeTween(wait - gap, {}, engine::Guard(this, [this] { OpenVote(); }))
            .SetTarget(this);
        return;
    }
    const auto [player, line] = lines[next];
    if (AT_TaskItem* item = task->ItemAt(player)) {
        item->Init_Chat(true, line);
        if (::ElementContent* c = item->ElementContent()) c->SetBoxState(true);
        item->ClickChat();
        // Once a player has spoken, a click on them repeats the line, so the player can compare
        // statements before voting.
        task->AddClickAction(player);
    }
    PXUtils::TimeTween(
        gap, {},
        engine::Guard(this, [this, lines, next, gap, wait] { Speak(lines, next + 1, gap, wait); }))
        .SetTarget(this);
}

void At_14_gameTC_Macao::OpenVote() {
    At_14_Macao* task = _task.Get();
    if (!task || ending_.Decided()) return;
    task->ShowTriggerInfo();
    _isCanCollect = true;
    task->EnableTriiger();
    // Only round one shows all the vote buttons. Doing so again in round two would bring back the
    // button of the player already out.
    if (_gameProcess == 0) nodesteps::SetShown(_clickItemViews, true);
    ScaleVoteBar(1);
}

// One vote is taken per round. A right vote in round one leads to round two, a right vote in round
// two wins, and a wrong vote in either loses.
void At_14_gameTC_Macao::CollectItem(int id) {
    At_14_Macao* task = _task.Get();
    if (!_isCanCollect || !task || !task->IsTaskLive()) return;
    // Closed before anything else, so a second press cannot vote again; OpenVote reopens it.
    _isCanCollect = false;
    nodesteps::SetShown(_clickItemViews, id, false);
    task->HideClickAchiveItem(id);
    auto it = std::find(_underCoverIDs.begin(), _underCoverIDs.end(), id);
    if (it != _underCoverIDs.end() && _gameProcess == 0) {
        _gameProcess = 1;
        engine::Log::Info("再游戏");
        ScaleVoteBar(0);
        // The caught undercover is removed, so round two has to find the one that remains. This
        // invalidates the iterator, which is why the branch returns without using it again.
        _underCoverIDs.erase(it);
        StartGame();
        return;
    }
    task->UnEnableAllAT();
    if (it != _underCoverIDs.end()) {
        _gameProcess = 2;
        engine::Log::Info("成功");
        OnGameSuccess();
        return;
    }
    engine::Log::Info("失败");
    OnGameFailure();
}

void At_14_gameTC_Macao::OverGame(bool win) {
    if (win)
        OnGameSuccess();
    else
        OnGameFailure();
}

void At_14_gameTC_Macao::OnGameSuccess() {
    // Only the first ending counts; a later call leaves here without showing another result.
    if (!ending_.Decide(*this, TaskLive())) return;
    // The banner sequence and the line timers have this panel as their target, so this ends any
    // that are pending.
    engine::tween::KillTweens(this);
    _task->RecoverTriigerChat();
    // The task is completed in the callback given to ShowWin, not here, so the reward is not
    // offered before the win is shown.
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (At_14_Macao* t = _task.Get()) {
                                t->CompleteTask({0, 0, 0});
                                t->UnEnableAllAT();
                            }
                            ScaleVoteBar(0);
                        }));
}

void At_14_gameTC_Macao::OnGameFailure() {
    // Counts while undecided, whatever the losing vote did to the task.
    ending_.Lose(
        *this, true, kFailText, kAgainText, -1, [this] { ResetGame(); },
        [this] {
            if (At_14_Macao* t = _task.Get()) {
                if (!t->IsTaskOver()) t->TaskManualFail();
                t->UnEnableAllAT();
            }
            ScaleVoteBar(0);
        });
}

// The order matters: StartGame reads _gameProcess and Speak stops while the ending is decided, so
// Initialize has to reset both first. It also draws new undercovers, so what was learned in the
// lost game does not carry over.
void At_14_gameTC_Macao::ResetGame() {
    At_14_Macao* task = _task.Get();
    if (!task || task->IsTaskOver()) return;
    task->ResetAllAt();
    // The picks of the lost game are undone, so that no ordinary vote of a
    // later game reaches the task's item count.
    task->ResetPicks();
    ShowSkip();
    Initialize();
    StartGame();
}

void At_14_gameTC_Macao::CloseWindow() {
    At_14_Macao* task = _task.Get();
    // While the souvenir waits over the panel, closing only shows a tip; At_14_Macao::TaskGot
    // lifts this once it is taken.
    if (task && task->_isExitWindow) {
        TipsMgr::Toast(_tcCloseTips, true);
        return;
    }
    BaseGamePanel::CloseWindow();
}

QV_COMPONENT(At_14_gameTC_Macao);
