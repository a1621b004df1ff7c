/*
 * Runs a dice guessing game in rounds: the dice are shaken and rolled, a claim is spoken, the
 * player says whether it holds, and the cups rise. Register must run first; it binds the presses
 * and calls Reset. A round goes from OnDiceClick through Shake and Roll to OnChatClick, then
 * MoveCups and Check, which starts the next round or reports the end to the game window. Three
 * flags decide which press counts at each stage.
 */
#include "cities/Macao/AT_08_DiceController_Macao.h"

#include <utility>

#include "cities/Macao/At_08_ChatItem_Macao.h"
#include "cities/Macao/At_08_Game_Macao.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"
#include "level/tasks/GiverTaskSteps.h"

namespace tw = engine::tween;

void AT_08_DiceController_Macao::Describe(engine::Fields<AT_08_DiceController_Macao>& f) {
    using T = AT_08_DiceController_Macao;
    f.Field("_imgs_Dice", &T::_imgs_Dice);
    f.Field("_dice", &T::_dice);
    f.Field("_cups", &T::_cups);
    f.Field("_faces", &T::_faces);
    f.Field("_diceChooseItems", &T::_diceChooseItems);
    f.Field("_chooseValues", &T::_chooseValues);
    f.Field("_chatItem", &T::_chatItem);
}

// Round 2 claims two threes, round 3 two ones, round 4 at least one six. So 6 and 2 pass round 4,
// while 3 and 5 fail round 2.
bool AT_08_DiceController_Macao::CheckResult(int round, int a, int b) {
    switch (round) {
        case 2:
            return a == 3 && b == 3;
        case 3:
            return a == 1 && b == 1;
        case 4:
            return a == 6 || b == 6;
        default:
            return false;
    }
}

void AT_08_DiceController_Macao::Register(At_08_Game_Macao* window) {
    givertask::LoadTexts(_chatContent, kFirstText);
    gamewindow_ = window;
    // Homes are read and presses bound once: a later call could find the dice in mid-swap and
    // would bind a second set of handlers.
    if (!registered_) {
        registered_ = true;
        homes_.clear();
        for (auto& d : _dice) homes_.push_back(d.Get() ? d->LocalPosition() : engine::Vec3{});
        nodesteps::BindPresses(_cups, this, [this](int) { OnDiceClick(); });
        nodesteps::BindPresses(_diceChooseItems, this, [this](int i) {
            OnChatClick(i < static_cast<int>(_chooseValues.size()) &&
                        _chooseValues[static_cast<size_t>(i)]);
        });
    }
    Reset();
}

void AT_08_DiceController_Macao::Reset() {
    _isCanClick = true;
    _isCanHide = false;
    _isAnswering = false;
    _curRound = kFirstClaim;
    InitDice();
    SetChooseShown(false);
    HideChatModel();
}

void AT_08_DiceController_Macao::InitDice() {
    for (size_t i = 0; i < _dice.size() && i < homes_.size(); ++i)
        if (engine::Node* d = _dice[i].Get()) {
            tw::KillTweens(d);
            d->SetLocalPosition(homes_[i]);
        }
    for (auto& c : _cups)
        if (engine::Node* cup = c.Get()) {
            tw::KillTweens(cup);
            cup->SetLocalPosition({0, 0, 0});
        }
}

void AT_08_DiceController_Macao::ShowChatModel() {
    if (At_08_ChatItem_Macao* chat = _chatItem.Get()) {
        chat->ResetPos();
        chat->SetShown(true);
    }
}

void AT_08_DiceController_Macao::HideChatModel() {
    if (At_08_ChatItem_Macao* chat = _chatItem.Get()) chat->SetShown(false);
}

void AT_08_DiceController_Macao::SetChooseShown(bool shown) {
    for (auto& h : _diceChooseItems)
        if (engine::Node* n = h.Get()) {
            tw::KillTweens(n);
            tw::ScaleTo(n, shown ? 1.0f : 0.0f, 0.3f);
        }
}

void AT_08_DiceController_Macao::OnDiceClick() {
    if (!_isCanClick) return;
    // The cups are still up from the last answer, so they are lowered first. The flag is cleared
    // before that, so the second call goes on to the shake.
    if (_isCanHide) {
        _isCanHide = false;
        MoveCups(0, kFallSeconds, engine::Guard(this, [this] { OnDiceClick(); }));
        return;
    }
    _isCanClick = false;
    Shake();
}

void AT_08_DiceController_Macao::Shake() {
    if (_dice.size() < 2 || homes_.size() < 2) {
        Roll();
        return;
    }
    engine::Node* a = _dice[0].Get();
    engine::Node* b = _dice[1].Get();
    const engine::Vec3 pa = homes_[0], pb = homes_[1];
    auto seq = tw::NewSequence();
    for (int step = 0; step < 4; ++step) {
        // Steps 0 and 2 swap the dice, 1 and 3 swap them back, so both end at home when Roll runs.
        const bool swapped = step % 2 == 0;
        seq = seq.Append(tw::LocalMoveTo(a, swapped ? pb : pa, kSwapSeconds))
                  .Join(tw::LocalMoveTo(b, swapped ? pa : pb, kSwapSeconds));
    }
    seq.AppendCallback(engine::Guard(this, [this] { Roll(); })).SetTarget(this);
}

void AT_08_DiceController_Macao::Roll() {
    for (size_t i = 0; i < _numbers.size(); ++i) {
        const int n = engine::Random::Int(1, 7);
        _numbers[i] = n;
        // A 1 shows sprite 0. A number without a sprite leaves the picture as it is but still
        // counts in Check.
        if (engine::Image* face = nodesteps::At(_faces, static_cast<std::ptrdiff_t>(i)))
            if (static_cast<size_t>(n - 1) < _imgs_Dice.size())
                face->SetSprite(_imgs_Dice[static_cast<size_t>(n - 1)]);
    }
    SetChooseShown(true);
    _isAnswering = true;
    Say(_curRound, {});
}

void AT_08_DiceController_Macao::OnChatClick(bool can) {
    if (!_isAnswering) return;
    // Cleared first so that a second press during the rise is ignored.
    _isAnswering = false;
    SetChooseShown(false);
    _isCanHide = true;
    MoveCups(kCupUp, kRiseSeconds, engine::Guard(this, [this, can] { Check(can); }));
}

void AT_08_DiceController_Macao::MoveCups(float y, float seconds, std::function<void()> then) {
    for (size_t i = 0; i < _cups.size(); ++i) {
        engine::Node* cup = _cups[i].Get();
        if (!cup) continue;
        tw::KillTweens(cup);
        auto t = tw::LocalMoveY(cup, y, seconds);
        // Only the first cup carries the follow-up, so it runs once however many cups move.
        if (i == 0 && then) t.OnComplete(then);
    }
    // With no first cup nothing would call the follow-up, so it runs at once.
    if (_cups.empty() || !_cups[0].Get()) {
        if (then) then();
    }
}

void AT_08_DiceController_Macao::Check(bool can) {
    // Denying a false claim is right too: in round 2 with 3 and 5 an answer of false equals the
    // result, and the round is passed.
    if (can == CheckResult(_curRound, _numbers[0], _numbers[1])) {
        ++_curRound;
        Say(1, engine::Guard(this, [this] {
                _isCanClick = true;
                if (_curRound == kWonRound) {
                    if (At_08_Game_Macao* w = gamewindow_.Get()) w->OverGame(true);
                    return;
                }
                // _isCanHide is still set from the answer, so this lowers the cups and starts the
                // next shake without a press.
                OnDiceClick();
            }));
        return;
    }
    Say(0, engine::Guard(this, [this] {
            if (At_08_Game_Macao* w = gamewindow_.Get()) w->OverGame(false);
        }));
}

void AT_08_DiceController_Macao::Say(int line, std::function<void()> then) {
    const std::string text =
        line < static_cast<int>(_chatContent.size()) ? _chatContent[static_cast<size_t>(line)] : "";
    if (At_08_ChatItem_Macao* chat = _chatItem.Get())
        chat->ShowChat(text, std::move(then), false);
    else if (then)
        then();
}

QV_COMPONENT(AT_08_DiceController_Macao);
