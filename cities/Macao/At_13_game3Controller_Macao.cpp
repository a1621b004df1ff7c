/*
 * Runs a guessing game in which two cups swap places, a dice is placed and the player lifts one
 * lid. The base class starts the shuffle through showAction once the window has opened; the
 * shuffle ends in PlaceDice, which alone allows a click. A right first guess lowers the lids and
 * shuffles again, a second one wins, and a wrong one loses. _gameProcess counts the right guesses
 * and is cleared by ResetGame.
 */
#include "cities/Macao/At_13_game3Controller_Macao.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void At_13_game3Controller_Macao::Describe(engine::Fields<At_13_game3Controller_Macao>& f) {
    using T = At_13_game3Controller_Macao;
    f.Base<At_13_gameBase_Macao>();
    f.Field("_cliclItems", &T::_cliclItems);
    f.Field("_cupNodes", &T::_cupNodes);
    f.Field("_obj_Dice", &T::_obj_Dice);
    f.Field("_tex_Tips", &T::_tex_Tips);
    // This visit's draw, for the scripted runs that read it.
    f.Field("_curRandomIndex", &T::_curRandomIndex);
}

void At_13_game3Controller_Macao::Initiazlize(At_13_GameTC_Macao* panel) {
    At_13_gameBase_Macao::Initiazlize(panel);
    _gussWhere = nodesteps::TextOr(kTipText, _gussWhere);
    if (engine::Text* t = _tex_Tips.Get()) t->SetText(_gussWhere);
    homes_.clear();
    // Rest positions are taken before any shuffle moves the cups. A missing cup still gets an
    // entry, so that indices match _cupNodes.
    for (auto& c : _cupNodes) homes_.push_back(c.Get() ? c->LocalPosition() : engine::Vec3{});
    LowerLids(0, {});
    nodesteps::BindPresses(_cliclItems, this, [this](int i) { OnClick(i); });
    _isCanClick = false;
    _gameProcess = 0;
    showAction = engine::Guard(this, [this] { RePlayAni(); });
}

void At_13_game3Controller_Macao::LowerLids(float delay, std::function<void()> then) {
    for (size_t i = 0; i < _cliclItems.size(); ++i) {
        engine::Node* lid = _cliclItems[i].Get();
        if (!lid) continue;
        tw::KillTweens(lid);
        // With no delay and nothing to run afterwards, the lids drop at once, changing only their
        // height.
        if (delay <= 0 && !then) {
            engine::Vec3 p = lid->LocalPosition();
            lid->SetLocalPosition({p.x, 0, p.z});
            continue;
        }
        auto t = tw::LocalMoveY(lid, 0, kSwapSeconds).SetDelay(delay);
        // The continuation hangs on lid 0 alone so that it runs once, not once per lid; it
        // therefore needs that lid to be present.
        if (i == 0 && then) t.OnComplete(then);
    }
}

void At_13_game3Controller_Macao::RePlayAni() {
    _isCanClick = false;
    nodesteps::SetShown(_obj_Dice, false);
    if (_cupNodes.size() < 2 || homes_.size() < 2) {
        PlaceDice();
        return;
    }
    engine::Node* a = _cupNodes[0].Get();
    engine::Node* b = _cupNodes[1].Get();
    // Targets are the stored rest positions, not the current ones, so an interrupted shuffle adds
    // no drift. Even steps swap the cups and odd steps bring them back, so after four both are
    // home, 0.4 + 4 * 0.3 = 1.6 seconds after the start.
    const engine::Vec3 pa = homes_[0], pb = homes_[1];
    auto seq = tw::NewSequence().AppendInterval(kPause);
    for (int step = 0; step < 4; ++step) {
        const bool swapped = step % 2 == 0;
        seq = seq.Append(tw::LocalMoveTo(a, swapped ? pb : pa, kSwapSeconds))
                  .Join(tw::LocalMoveTo(b, swapped ? pa : pb, kSwapSeconds));
    }
    seq.AppendCallback(engine::Guard(this, [this] { PlaceDice(); })).SetTarget(this);
}

void At_13_game3Controller_Macao::PlaceDice() {
    // Drawn only after the shuffle, so the cups' movement tells nothing about where the dice is.
    _curRandomIndex = engine::Random::Int(0, static_cast<int>(_cliclItems.size()));
    for (int i = 0; i < static_cast<int>(_obj_Dice.size()); ++i)
        nodesteps::SetShown(_obj_Dice, i, i == _curRandomIndex);
    _isCanClick = true;
}

void At_13_game3Controller_Macao::OnClick(int itemID) {
    if (!_isCanClick) return;
    // One lid per shuffle: clicks stay closed while it rises, is judged and is lowered again,
    // until PlaceDice opens them.
    _isCanClick = false;
    engine::Node* lid = nodesteps::At(_cliclItems, itemID);
    auto up = engine::Guard(this, [this, itemID] {
        if (_gameProcess > 1) return;
        if (itemID != _curRandomIndex) {
            GameFailure();
            return;
        }
        if (++_gameProcess >= 2) {
            GameSuccess();
            return;
        }
        // The lifted lid stays up for a second before it drops, and the next shuffle waits until
        // it is down.
        LowerLids(1, engine::Guard(this, [this] { RePlayAni(); }));
    });
    if (!lid) {
        up();
        return;
    }
    tw::KillTweens(lid);
    tw::LocalMoveY(lid, kLidUp, kSwapSeconds).OnComplete(up);
}

void At_13_game3Controller_Macao::ResetGame() {
    LowerLids(0, {});
    _isCanClick = false;
    _gameProcess = 0;
    RePlayAni();
}

QV_COMPONENT(At_13_game3Controller_Macao);
