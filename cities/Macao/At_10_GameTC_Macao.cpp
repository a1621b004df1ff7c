/*
 * Runs the turning puzzle on a count of quarter turns per picture, kept beside the nodes' real
 * angles. InitPanel deals the turns and binds the presses, OnClick selects a picture, OnRotate
 * turns it and OnConfirm judges the round by the counts alone. _roundIndex decides which round's
 * pictures, marks and counts these methods use. OverGame settles the ending once, for a win or a
 * loss.
 */
#include "cities/Macao/At_10_GameTC_Macao.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/AT_IssueTask.h"

namespace tw = engine::tween;

void At_10_GameTC_Macao::Describe(engine::Fields<At_10_GameTC_Macao>& f) {
    using T = At_10_GameTC_Macao;
    f.Base<BaseGamePanel>();
    f.Field("_rounds", &T::_rounds);
    f.Field("_items", &T::_items);
    f.Field("_selects", &T::_selects);
    f.Field("_task", &T::_task);
    // This visit's draw, for the scripted runs that read it.
    f.Field("_curRotateIndex", &T::_curRotateIndex);
    // These two are registered by name, whereas the pictures get their press handler in InitPanel.
    f.Method("OnRotate", &T::OnRotate);
    f.Method("OnConfirm", &T::OnConfirm);
}

AT_TaskBase* At_10_GameTC_Macao::PanelTask() const {
    return _task.Get();
}

void At_10_GameTC_Macao::InitPanel() {
    BaseGamePanel::InitPanel();
    _roundIndex = 0;
    _curRotateIndex.assign(_items.size(), {});
    for (size_t r = 0; r < _items.size(); ++r) {
        for (size_t i = 0; i < _items[r].size(); ++i) {
            // The upper bound is exclusive, giving 1 to 3, so no picture starts upright. A draw of
            // 3 stands at 270 degrees and needs one more turn.
            const int turns = engine::Random::Int(1, 4);
            _curRotateIndex[r].push_back(turns);
            if (engine::Node* n = _items[r][i].Get())
                n->SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(turns)});
        }
        // Each handler remembers its round and ignores presses while another round is being
        // played.
        nodesteps::BindPresses(_items[r], this, [this, r](int i) {
            if (static_cast<int>(r) == _roundIndex) OnClick(i);
        });
        if (r < _selects.size()) nodesteps::SetShown(_selects[r], false);
        ShowRound(static_cast<int>(r), false);
    }
    // Every round was just sent fading out; this call replaces that fade for round 0.
    ShowRound(0, true);
}

void At_10_GameTC_Macao::ShowRound(int round, bool shown) {
    engine::UiGroup* group = nodesteps::At(_rounds, round);
    if (!group) return;
    // Switched at once, not at the end of the fade, so a round fading out takes no more presses.
    group->SetBlocksRaycasts(shown);
    tw::KillTweens(group);
    engine::tween::FadeGroup(group, shown ? 1.0f : 0.0f, 0.3f);
}

void At_10_GameTC_Macao::OnClick(int index) {
    engine::Log::Info(std::to_string(index));
    _curClickID = index;
    if (static_cast<size_t>(_roundIndex) < _selects.size()) {
        auto& marks = _selects[static_cast<size_t>(_roundIndex)];
        nodesteps::SetShown(marks, false);
        nodesteps::SetShown(marks, index, true);
    }
}

void At_10_GameTC_Macao::OnRotate() {
    // A turn must finish before the next begins: its target is read from the node's present angle,
    // and starting halfway would leave the picture off a quarter step.
    if (_curClickID < 0 || turning_ || ending_.Decided()) return;
    if (static_cast<size_t>(_roundIndex) >= _items.size()) return;
    engine::Node* n = nodesteps::At(_items[static_cast<size_t>(_roundIndex)], _curClickID);
    if (!n) return;
    int& turns =
        _curRotateIndex[static_cast<size_t>(_roundIndex)][static_cast<size_t>(_curClickID)];
    // Counted when the turn starts, so a confirm during the animation judges the final position.
    // From 3 the count wraps to 0, which is upright.
    turns = (turns + 1) % 4;
    turning_ = true;
    const engine::Vec3 e = n->LocalEulerAngles();
    tw::LocalRotateTo(n, {e.x, e.y, e.z + 90}, kTurnSeconds, tw::AngleMode::Shortest)
        .OnComplete(engine::Guard(this, [this] { turning_ = false; }));
}

// A round outside the dealt range is never right; a round with no pictures counts as right.
bool At_10_GameTC_Macao::CheckResult(int round) const {
    if (round < 0 || static_cast<size_t>(round) >= _curRotateIndex.size()) return false;
    for (int t : _curRotateIndex[static_cast<size_t>(round)])
        if (t != 0) return false;
    return true;
}

void At_10_GameTC_Macao::OnConfirm() {
    if (ending_.Decided() || !TaskLive()) return;
    if (!CheckResult(_roundIndex)) {
        OverGame(false);
        return;
    }
    // Advances before the test: after round 0 it is 1 and round 1 is shown, after round 1 it is 2
    // and the game is won.
    ++_roundIndex;
    if (_roundIndex >= kRounds) {
        OverGame(true);
        return;
    }
    // Drops the selection, or OnRotate would turn the new round's picture of the same index
    // unasked.
    _curClickID = -1;
    ShowRound(_roundIndex - 1, false);
    ShowRound(_roundIndex, true);
}

void At_10_GameTC_Macao::OverGame(bool win) {
    // Stops here when the ending cannot be decided, so that the closing steps below are not
    // started.
    if (!ending_.Decide(*this, TaskLive())) return;
    auto end = engine::Guard(this, [this, win] {
        CloseWindow();
        if (win)
            CompletePanelTask();
        else
            FailPanelTask();
    });
    if (win)
        panelsteps::ShowWin(TaskSlot(), end);
    else
        ShowPanelFail(kFailText, -1, end);
}

QV_COMPONENT(At_10_GameTC_Macao);
