/*
 * Runs a duel of up to three cards against a dealer who draws at random. A press marks a card and
 * the confirm commits it; Duel then turns the dealer's card and Scored counts the result and asks
 * Decide whether to go on. busy_ is held from the confirm until the score is in, and stays set
 * once the game is decided, so only Restart lets cards be played again.
 */
#include "cities/Macao/At_13_game2Controller_Macao.h"

#include <algorithm>
#include <utility>

#include "cities/Macao/At_08_ChatItem_Macao.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"
#include "level/tasks/GiverTaskSteps.h"

namespace tw = engine::tween;

void At_13_game2Controller_Macao::Describe(engine::Fields<At_13_game2Controller_Macao>& f) {
    using T = At_13_game2Controller_Macao;
    f.Base<At_13_gameBase_Macao>();
    f.Field("_sps_WinOrLost", &T::_sps_WinOrLost);
    f.Field("_sps_NpcShows", &T::_sps_NpcShows);
    f.Field("_npcPokeNumbers", &T::_npcPokeNumbers);
    f.Field("_playerPokeNumbers", &T::_playerPokeNumbers);
    f.Field("_img_NpcShows", &T::_img_NpcShows);
    f.Field("_clickItems", &T::_clickItems);
    f.Field("_selects", &T::_selects);
    f.Field("_battleInfo", &T::_battleInfo);
    f.Field("_chatItem", &T::_chatItem);
    // This visit's draw, for the scripted runs that read it.
    f.Field("_cacheNumbers", &T::_cacheNumbers);
    f.Method("OnConfirm", &T::OnConfirm);
}

// Nothing is decided while two or more cards remain. With one left, two wins or two losses settle
// it, while a win and a draw play on. With none left, anything short of two wins loses: a win, a
// draw and a loss give Decide(1, 1, 0) = -1.
int At_13_game2Controller_Macao::Decide(int wins, int losses, int cardsLeft) {
    if (cardsLeft > 1) return 0;
    if (wins >= 2) return 1;
    if (losses >= 2) return -1;
    return cardsLeft <= 0 ? (wins > 1 ? 1 : -1) : 0;
}

void At_13_game2Controller_Macao::Restart() {
    // The draw pile is a copy that shrinks during play; _npcPokeNumbers stays whole because Duel
    // and Scored index into it.
    _cacheNumbers = _npcPokeNumbers;
    _winCount = _loseCount = 0;
    _hasCount = kCards;
    _played.assign(_clickItems.size(), false);
    nodesteps::SetShown(_selects, false);
    nodesteps::SetShown(_battleInfo, false);
    for (auto& h : _img_NpcShows)
        if (engine::Image* img = h.Get()) img->SetOverrideSprite(nullptr);
    _isCanClick = false;
    _tempID = -1;
    busy_ = false;
}

void At_13_game2Controller_Macao::Initiazlize(At_13_GameTC_Macao* panel) {
    At_13_gameBase_Macao::Initiazlize(panel);
    givertask::LoadTexts(_chatStr, kFirstText);
    nodesteps::BindPresses(_clickItems, this, [this](int i) { OnClick(i); });
    Restart();
}

void At_13_game2Controller_Macao::ResetGame() {
    Restart();
}

// The chat item is switched apart from the window, before the pop starts, and the base class does
// the rest. Hide mirrors this.
void At_13_game2Controller_Macao::Show(std::function<void()> action) {
    if (At_08_ChatItem_Macao* chat = _chatItem.Get()) chat->SetShown(true);
    At_13_gameBase_Macao::Show(std::move(action));
}

void At_13_game2Controller_Macao::Hide(std::function<void()> action) {
    if (At_08_ChatItem_Macao* chat = _chatItem.Get()) chat->SetShown(false);
    At_13_gameBase_Macao::Hide(std::move(action));
}

// Marks a card without playing it, so the choice can still change. Cards already played and
// presses during a duel are ignored.
void At_13_game2Controller_Macao::OnClick(int clickID) {
    if (busy_ || clickID < 0 || clickID >= static_cast<int>(_played.size()) ||
        _played[static_cast<size_t>(clickID)])
        return;
    _tempID = clickID;
    _isCanClick = true;
    nodesteps::SetShown(_selects, false);
    nodesteps::SetShown(_selects, clickID, true);
}

void At_13_game2Controller_Macao::OnConfirm() {
    if (!_isCanClick || busy_) return;
    // Clearing this makes each confirm need a fresh pick; otherwise a second confirm could replay
    // the card still held in _tempID.
    _isCanClick = false;
    busy_ = true;
    const int card = _tempID;
    _played[static_cast<size_t>(card)] = true;
    nodesteps::SetShown(_selects, card, false);
    if (engine::Node* n = nodesteps::At(_clickItems, card))
        if (auto* img = n->GetComponent<engine::Image>()) img->SetColor({0.5f, 0.5f, 0.5f, 1});
    Duel(card);
}

// Turns the dealer's image edge-on, changes its sprite while the face cannot be seen, and turns it
// back before scoring. Without an image the same steps run at once, so the duel is still scored.
void At_13_game2Controller_Macao::Duel(int card) {
    for (int i = 0; i < static_cast<int>(_img_NpcShows.size()); ++i)
        nodesteps::SetShown(_img_NpcShows, i, i == card);
    auto draw = engine::Guard(this, [this, card] {
        if (_cacheNumbers.empty()) {
            busy_ = false;
            return;
        }
        const int r = engine::Random::Int(0, static_cast<int>(_cacheNumbers.size()));
        const int v = _cacheNumbers[static_cast<size_t>(r)];
        // The sprite and the score go by the position in the full list, not in the shrinking pile.
        // With numbers {3, 7, 9} and 7 already drawn, the pile is {3, 9}: r = 1 gives v = 9, but k
        // = 2. Equal numbers share the first one's position, and the erase below removes just one
        // copy.
        const int k = static_cast<int>(
            std::find(_npcPokeNumbers.begin(), _npcPokeNumbers.end(), v) - _npcPokeNumbers.begin());
        _cacheNumbers.erase(std::find(_cacheNumbers.begin(), _cacheNumbers.end(), v));
        engine::Image* img = nodesteps::At(_img_NpcShows, card);
        if (img && k < static_cast<int>(_sps_NpcShows.size()))
            img->SetOverrideSprite(_sps_NpcShows[static_cast<size_t>(k)]);
        if (img)
            tw::LocalRotateTo(img->GetNode(), {0, 0, 0}, kTurnSeconds)
                .OnComplete(engine::Guard(this, [this, k, card] { Scored(k, card); }));
        else
            Scored(k, card);
    });
    engine::Image* img = nodesteps::At(_img_NpcShows, card);
    if (img)
        tw::LocalRotateTo(img->GetNode(), {0, 90, 0}, kTurnSeconds).OnComplete(draw);
    else
        draw();
}

void At_13_game2Controller_Macao::Scored(int dealerIndex, int card) {
    // Counted before Decide is asked, which expects the number of cards left after this one.
    --_hasCount;
    const int n = _npcPokeNumbers[static_cast<size_t>(dealerIndex)];
    const int p = card < static_cast<int>(_playerPokeNumbers.size())
                      ? _playerPokeNumbers[static_cast<size_t>(card)]
                      : 0;
    const int score = Score(n, p);
    if (score > 0) ++_winCount;
    if (score < 0) ++_loseCount;
    // Chat lines are ordered win, draw, loss. The badge below has two sprites to choose from, so a
    // draw shows the same one as a loss.
    const size_t line = score > 0 ? 0 : score == 0 ? 1 : 2;
    if (At_08_ChatItem_Macao* chat = _chatItem.Get())
        chat->ShowChat(line < _chatStr.size() ? _chatStr[line] : "", {}, false);
    if (engine::Image* badge = nodesteps::At(_battleInfo, card)) {
        const size_t s = score > 0 ? 0 : 1;
        if (s < _sps_WinOrLost.size()) badge->SetOverrideSprite(_sps_WinOrLost[s]);
        badge->GetNode()->SetActive(true);
    }
    busy_ = false;
    const int decided = Decide(_winCount, _loseCount, _hasCount);
    if (decided > 0) {
        // Locked again before the result is reported, so that a reset made within that call is not
        // undone afterwards.
        busy_ = true;
        GameSuccess();
    } else if (decided < 0) {
        busy_ = true;
        GameFailure();
    }
}

QV_COMPONENT(At_13_game2Controller_Macao);
