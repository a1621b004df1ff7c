/*
 * Plays rounds of a card guess. Deal draws the hidden card and clears the three choices, OnClick
 * stores one button id per group, and OnConfirm locks input, turns the card and calls OverGame.
 * The drawn index selects both the answer in _resultPoke and the face in _imgs_Result, so the two
 * lists must be in the same order.
 */
#include "cities/Macao/At_13_Game0Controller_Macao.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void At_13_Game0Controller_Macao::Describe(engine::Fields<At_13_Game0Controller_Macao>& f) {
    using T = At_13_Game0Controller_Macao;
    f.Base<At_13_gameBase_Macao>();
    f.Field("_img_Target", &T::_img_Target);
    f.Field("_clickItems", &T::_clickItems);
    f.Field("_selects", &T::_selects);
    f.Field("_resultPoke", &T::_resultPoke);
    f.Field("_imgs_Result", &T::_imgs_Result);
    // This visit's draw, for the scripted runs that read it.
    f.Field("_curRandomIndex", &T::_curRandomIndex);
    f.Method("OnConfirm", &T::OnConfirm);
}

void At_13_Game0Controller_Macao::Deal() {
    // Takes off the face that the previous round's turn put on the card.
    if (engine::Image* card = _img_Target.Get()) card->SetOverrideSprite(nullptr);
    _curRandomIndex = engine::Random::Int(0, static_cast<int>(_resultPoke.size()));
    _pokeColor = _pokeType = _pokeNumber = -1;
    nodesteps::SetShown(_selects, false);
    _isCanClick = true;
}

void At_13_Game0Controller_Macao::Initiazlize(At_13_GameTC_Macao* panel) {
    At_13_gameBase_Macao::Initiazlize(panel);
    Deal();
    nodesteps::BindPresses(_clickItems, this, [this](int i) { OnClick(i); });
}

void At_13_Game0Controller_Macao::ResetGame() {
    Deal();
    // Deal unlocks the choices but not the confirm, so a retry has to lift that lock itself.
    _isCanConfirm = true;
}

void At_13_Game0Controller_Macao::ClearMarks(int from, int to) {
    for (int i = from; i < to; ++i) nodesteps::SetShown(_selects, i, false);
}

void At_13_Game0Controller_Macao::OnClick(int itemID) {
    if (!_isCanClick) return;
    const int n = static_cast<int>(_clickItems.size());
    // The id alone tells the group, and a new pick replaces the old one within its group. Tapping
    // 4 after 2 clears marks 2 to 5 and then shows 4, while colour and rank keep theirs.
    if (itemID < 2) {
        _pokeColor = itemID;
        ClearMarks(0, 2);
    } else if (itemID < 6) {
        _pokeType = itemID;
        ClearMarks(2, 6);
    } else {
        _pokeNumber = itemID;
        ClearMarks(6, n);
    }
    nodesteps::SetShown(_selects, itemID, true);
}

void At_13_Game0Controller_Macao::OnConfirm() {
    if (!_isCanConfirm) return;
    // Both locks are set before the turn starts: a second confirm cannot start another turn, and
    // the answer judged afterwards is the one confirmed.
    _isCanConfirm = false;
    _isCanClick = false;
    engine::Image* card = _img_Target.Get();
    if (!card) {
        OverGame();
        return;
    }
    engine::Node* n = card->GetNode();
    // At 90 degrees the card stands edge-on, so the face can change unseen before it turns back.
    // The result follows after two turns of 0.3 s.
    tw::LocalRotateTo(n, {0, 90, 0}, kTurnSeconds).OnComplete(engine::Guard(this, [this, n] {
        if (engine::Image* c = _img_Target.Get())
            if (_curRandomIndex >= 0 && _curRandomIndex < static_cast<int>(_imgs_Result.size()))
                c->SetOverrideSprite(_imgs_Result[static_cast<size_t>(_curRandomIndex)]);
        tw::LocalRotateTo(n, {0, 0, 0}, kTurnSeconds).OnComplete(engine::Guard(this, [this] {
            OverGame();
        }));
    }));
}

// Buttons 1, 4 and 10 give "1410"; confirming with nothing chosen gives "-1-1-1".
std::string At_13_Game0Controller_Macao::Answer() const {
    return std::to_string(_pokeColor) + std::to_string(_pokeType) + std::to_string(_pokeNumber);
}

bool At_13_Game0Controller_Macao::CheckResult() {
    const std::string answer = Answer();
    engine::Log::Info(answer);
    return _curRandomIndex >= 0 && _curRandomIndex < static_cast<int>(_resultPoke.size()) &&
           answer == _resultPoke[static_cast<size_t>(_curRandomIndex)];
}

QV_COMPONENT(At_13_Game0Controller_Macao);
