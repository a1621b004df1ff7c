/*
 * Has the player hand eight line cards to three speakers and checks that each chat bubble received
 * the right line. ClickWords picks a card into nowPos, ClickPeople places it in the speaker's next
 * bubble, and the eighth placement leads to IsWin. Speaker 1 owns bubble 6, speaker 2 bubble 7,
 * and speaker 3 fills bubbles 0 to 5 in order through whiteCloudPos. clickLines records the card
 * in each bubble, and connect holds the expected one. A right answer and a skip both end in
 * EndShow, which replays the dialogue before the win.
 */
#include "cities/CQ/Game6_JCP_CQ.h"

#include <algorithm>
#include <utility>

#include "cities/CQ/AT_IssueTask_JCP_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;
using nodesteps::At;

namespace {

// The closing show: for each bubble the seconds its picture and then its
// text take to show, and the pause after it.
struct ShowStep {
    float image, text, pause;
};
// One row per bubble, in bubble order. EndShow plays the rows one after another, so a longer pause
// here delays all later bubbles.
constexpr std::array<ShowStep, Game6_JCP_CQ::kLines> kShow{{{0.5f, 0.9f, 0.75f},
                                                            {0.5f, 0.9f, 0.75f},
                                                            {0.5f, 0.9f, 0.75f},
                                                            {0.5f, 0.9f, 0.75f},
                                                            {0.9f, 1.0f, 1.0f},
                                                            {0.9f, 1.0f, 2.1f},
                                                            {0.9f, 1.0f, 0.75f},
                                                            {0.7f, 1.0f, 0.75f}}};

// Accepts null, so callers can pass the result of At without testing it.
void SetInteractable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

}  // namespace

void Game6_JCP_CQ::Describe(engine::Fields<Game6_JCP_CQ>& f) {
    using T = Game6_JCP_CQ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_JCP_CQ", &T::aT_IssueTask_JCP_CQ);
    f.Field("skipButton", &T::skipButton);
    f.Field("closeButton", &T::closeButton);
    f.Field("wordsBtns", &T::wordsBtns);
    f.Field("wordsUp", &T::wordsUp);
    f.Field("wordsBottom", &T::wordsBottom);
    f.Field("theTrigger", &T::theTrigger);
    f.Field("theSelected", &T::theSelected);
    f.Field("peopleBtns", &T::peopleBtns);
    f.Field("wordsImgDown", &T::wordsImgDown);
    f.Field("wordsDown", &T::wordsDown);
    f.Field("chatBtns", &T::chatBtns);
}

AT_TaskBase* Game6_JCP_CQ::PanelTask() const {
    return aT_IssueTask_JCP_CQ.Get();
}

// Adds the same three times per bubble that EndShow appends. The first four rows give 2.15 s each
// and the rest 2.9, 4.0, 2.65 and 2.45, 20.6 s in total.
float Game6_JCP_CQ::ShowSeconds() {
    float total = 0;
    for (const ShowStep& s : kShow) total += s.image + s.text + s.pause;
    return total;
}

void Game6_JCP_CQ::OnCreate() {
    BaseGamePanel::OnCreate();
    // A crosstalk on Chongqing's hotpot; lines 0, 2, 3 and 4 are broken.
    lines = {"火锅要吃九宫格，\n中间那格最安逸！",
             "老师，您说重庆人最爱吃啥？",
             "毛肚要烫七上八下，\n鸭肠要烫三上三下。",
             "哎呀，说得我口水都\n流出来了！",
             "那肯定是吃完火锅\n再去洪崖洞看夜景！",
             "那吃火锅有什么讲究？",
             "走，今天我请客！",
             "当然是火锅噻！"};
    ResetState();
    // Each card shows its own line.
    for (int i = 0; i < kLines; ++i)
        if (engine::Text* t = At(wordsUp, i)) t->SetText(lines[static_cast<size_t>(i)]);
    nodesteps::BindPresses(wordsBtns, this, [this](int i) { ClickWords(i); });
    // The press index starts at 0 while speakers are numbered from 1, so the first button calls
    // ClickPeople(1).
    nodesteps::BindPresses(peopleBtns, this, [this](int s) { ClickPeople(s + 1); });
}

// Puts an attempt back to its start; OnCreate and GameAgain share it. It changes only the
// bookkeeping, so the caller must restore nodes, texts and highlights.
void Game6_JCP_CQ::ResetState() {
    clickLines.fill(kEmpty);
    flashShowLines.fill(0);
    // Cards each speaker may still take; they add up to the eight lines, so every speaker runs out
    // exactly when all bubbles are filled.
    chatNumber = {1, 1, 6};
    // The bubbles on offer: the first free one of each speaker. Placing a card removes its bubble,
    // and ShowChatWords adds speaker 3's next one.
    startChat = {0, 6, 7};
    whiteCloudPos = 0;
    nowPos = kNoCard;
    selected = kNoHighlight;
    choose = 0;
    doTimes = 0;
    winTimes = 0;
}

void Game6_JCP_CQ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_JCP_CQ* task = aT_IssueTask_JCP_CQ.Get();
    // isFirst is spent only when the task is triggered, so an earlier opening does not use up the
    // setup of the blink tweens, which must be made just once.
    if (!task || !task->isTriggerTask || !isFirst) return;
    OfferSkip(true);
    isFirst = false;
    for (int i = 0; i < kLines; ++i) FlashShow(i);
}

void Game6_JCP_CQ::FlashShow(int index) {
    engine::Image* img = At(chatBtns, index);
    // Grown before the image test so that fS keeps the bubble's index even when an image is
    // missing; the slot then holds an empty tween.
    if (fS.size() <= static_cast<size_t>(index)) fS.resize(static_cast<size_t>(index) + 1);
    if (!img) return;
    // Made paused and without auto-kill, so that PauseAllTween and StartAllTween can reuse the
    // same endless blink throughout the game.
    fS[static_cast<size_t>(index)] = tw::FadeGraphic(img, 0.4f, 0.5f)
                                         .SetLoops(-1, engine::LoopMode::Yoyo)
                                         .SetAutoKill(false)
                                         .Pause();
}

void Game6_JCP_CQ::PauseAllTween() {
    for (engine::Tween& t : fS) t.Pause();
}

void Game6_JCP_CQ::StartAllTween() {
    // Only slots still at 0 blink; placing a card changes the slot, which keeps a filled bubble
    // steady.
    for (size_t i = 0; i < fS.size() && i < flashShowLines.size(); ++i)
        if (flashShowLines[i] == 0) fS[i].Play();
}

void Game6_JCP_CQ::ShowChatWords(int /*index*/) {
    for (int b : {0, 6, 7, whiteCloudPos}) nodesteps::SetShown(wordsImgDown, b, true);
    // Listed as offered so that HideOffered can hide it again if the card goes to another speaker;
    // the search avoids a duplicate entry.
    if (std::find(startChat.begin(), startChat.end(), whiteCloudPos) == startChat.end())
        startChat.push_back(whiteCloudPos);
    StartAllTween();
}

void Game6_JCP_CQ::ShowAllChat() {
    nodesteps::SetShown(wordsImgDown, true);
}

void Game6_JCP_CQ::SetTaps(bool on) {
    for (auto& h : wordsBottom)
        if (engine::Image* i = h.Get()) i->SetRaycastTarget(on);
    for (auto& h : wordsImgDown)
        if (engine::Image* i = h.Get()) i->SetRaycastTarget(on);
    for (auto& h : peopleBtns)
        if (engine::Button* b = h.Get())
            if (auto* i = b->GetNode()->GetComponent<engine::Image>()) i->SetRaycastTarget(on);
}

void Game6_JCP_CQ::CloseButton() {
    SetTaps(false);
}

void Game6_JCP_CQ::OpenButton() {
    SetTaps(true);
}

// ---- the two taps ------------------------------------------------------------------

void Game6_JCP_CQ::ClickWords(int index) {
    if (index < 0 || index >= kLines || TaskOver()) return;
    nowPos = index;
    // The old highlight is removed before the new one is set. In the other order, tapping the same
    // card twice would leave it without a highlight.
    if (engine::Image* old = At(wordsBottom, selected)) old->SetSprite(theTrigger);
    selected = index;
    if (engine::Image* bg = At(wordsBottom, index)) bg->SetSprite(theSelected);
    ShowChatWords(index);
}

void Game6_JCP_CQ::HideOffered() {
    for (int b : startChat) {
        engine::Log::Info(std::to_string(b));
        nodesteps::SetShown(wordsImgDown, b, false);
    }
}

// Puts the chosen card into bubble 6 or 7. It indexes lines with nowPos, so a card must be chosen,
// which ClickPeople checks first.
void Game6_JCP_CQ::Place(int bubble) {
    startChat.erase(std::remove(startChat.begin(), startChat.end(), bubble), startChat.end());
    if (engine::Text* t = At(wordsDown, bubble)) t->SetText(lines[static_cast<size_t>(nowPos)]);
    // The blink may have stopped partway, for example at alpha 0.6, so full alpha is set before
    // the tweens are paused.
    if (engine::Image* img = At(wordsImgDown, bubble)) img->SetAlpha(1);
    clickLines[static_cast<size_t>(bubble)] = nowPos;
    PauseAllTween();
    // Must come between the pause and the restart: StartAllTween reads this slot and would set the
    // filled bubble blinking again.
    flashShowLines[static_cast<size_t>(bubble)] = kEmpty;
    HideOffered();
    StartAllTween();
}

void Game6_JCP_CQ::ClickPeople(int speaker) {
    if (nowPos == kNoCard || speaker < 1 || speaker > 3) return;
    // Taps stay off until the card's text has faded, because nowPos still names the spent card
    // until then.
    CloseButton();
    choose = speaker;
    ++doTimes;
    auto spend = [this](int s) {
        // Runs before the card is placed. Speakers 1 and 2 are disabled after one card, speaker 3
        // after six.
        if (--chatNumber[static_cast<size_t>(s - 1)] == 0)
            SetInteractable(At(peopleBtns, s - 1), false);
    };
    if (speaker == 1 && clickLines[6] == kEmpty) {
        spend(1);
        Place(6);
    } else if (speaker == 2 && clickLines[7] == kEmpty) {
        spend(2);
        Place(7);
    } else if (speaker == 3) {
        spend(3);
        // Taken off the offered list first, or HideOffered below would hide the bubble that has
        // just been filled.
        startChat.erase(std::remove(startChat.begin(), startChat.end(), whiteCloudPos),
                        startChat.end());
        if (whiteCloudPos <= 5) {
            nodesteps::SetShown(wordsImgDown, whiteCloudPos, true);
            if (engine::Image* img = At(wordsImgDown, whiteCloudPos)) img->SetAlpha(1);
            PauseAllTween();
            flashShowLines[static_cast<size_t>(whiteCloudPos)] = kEmpty;
            if (engine::Text* t = At(wordsDown, whiteCloudPos))
                t->SetText(lines[static_cast<size_t>(nowPos)]);
            clickLines[static_cast<size_t>(whiteCloudPos)] = nowPos;
            // Speaker 3's next card goes one bubble further: the first fills bubble 0, the sixth
            // fills bubble 5 and leaves the value at 6, which the test above rejects.
            ++whiteCloudPos;
        }
        if (!startChat.empty()) {
            flashShowLines[0] = kEmpty;
            HideOffered();
        }
        StartAllTween();
    }
    // The card and its button go away at once, so the same line cannot be placed twice while its
    // text fades.
    const int card = nowPos;
    SetInteractable(At(wordsBtns, card), false);
    if (engine::Button* b = At(wordsBtns, card)) nodesteps::SetShown(b, false);
    auto faded = engine::Guard(this, [this] {
        nowPos = kNoCard;
        choose = 0;
        OpenButton();
        // Each accepted press counts one card, so the check waits for the eighth; until then the
        // player just gets the taps back.
        if (doTimes != kLines) return;
        ShowAllChat();
        nodesteps::SetShown(closeButton, false);
        IsWin();
    });
    if (engine::Text* text = At(wordsUp, card))
        tw::FadeGraphic(text, 0.01f, 0.5f).OnComplete(faded);
    else
        faded();
}

// ---- the check and the show ------------------------------------------------------------

void Game6_JCP_CQ::IsWin() {
    CloseButton();
    for (int i = 0; i < kLines; ++i) {
        // Compares card numbers bubble by bubble. The first mismatch opens the lose flow and
        // returns, so EndShow is reached only with all eight right.
        if (clickLines[static_cast<size_t>(i)] != connect[static_cast<size_t>(i)]) {
            ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                              engine::Guard(this, [this] { GameAgain(); }),
                              engine::Guard(this, [this] { GiveUp(); }));
            return;
        }
        ++winTimes;
    }
    EndShow();
}

void Game6_JCP_CQ::EndShow() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio(kShowClip);
    HideSkip();
    for (auto& h : wordsImgDown)
        if (engine::Image* i = h.Get()) tw::FadeGraphic(i, 0.01f, 0.4f);
    for (auto& h : wordsDown)
        if (engine::Text* t = h.Get()) tw::FadeGraphic(t, 0.01f, 0.5f);
    engine::Sequence show = tw::NewSequence();
    for (int b = 0; b < kLines; ++b) {
        const ShowStep& step = kShow[static_cast<size_t>(b)];
        show.AppendOrInterval(tw::FadeGraphic(At(wordsImgDown, b), 1, step.image), step.image)
            .AppendOrInterval(tw::FadeGraphic(At(wordsDown, b), 1, step.text), step.text)
            .AppendInterval(step.pause);
    }
    // The sequence is tied to this panel, and the win follows only when the last bubble's pause
    // has run out.
    show.SetTarget(this).OnComplete(engine::Guard(this, [this] { Win(); }));
}

void Game6_JCP_CQ::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            CompletePanelTask();
                            HideSkip();
                        }));
}

void Game6_JCP_CQ::GameAgain() {
    for (int i = 0; i < kLines; ++i) {
        if (engine::Text* t = At(wordsUp, i)) {
            // A card's fade-out may still hold the text, so it is stopped before the text is
            // brought back to full alpha.
            tw::KillTweens(t);
            tw::FadeGraphic(t, 1, 0.1f);
        }
        if (engine::Button* b = At(wordsBtns, i)) {
            nodesteps::SetShown(b, true);
            SetInteractable(b, true);
        }
        if (engine::Text* t = At(wordsDown, i)) t->SetText("");
        nodesteps::SetShown(wordsImgDown, i, false);
    }
    // Undoes the disabling done when a speaker ran out of cards; ResetState restores the counts
    // but not the buttons.
    for (auto& h : peopleBtns) SetInteractable(h.Get(), true);
    // Must precede ResetState, which forgets which card was highlighted.
    if (engine::Image* old = At(wordsBottom, selected)) old->SetSprite(theTrigger);
    ResetState();
    OpenButton();
}

void Game6_JCP_CQ::GiveUp() {
    CloseWindow();
    if (AT_IssueTask_JCP_CQ* task = aT_IssueTask_JCP_CQ.Get()) task->TaskManualFail();
}

void Game6_JCP_CQ::SkipGame() {
    CloseButton();
    nodesteps::SetShown(closeButton, false);
    for (int i = 0; i < kLines; ++i) {
        if (engine::Button* b = At(wordsBtns, i)) nodesteps::SetShown(b, false);
        nodesteps::SetShown(wordsImgDown, i, true);
        // connect gives the card for each bubble, so the chat reads correctly whatever the player
        // had placed. clickLines is left alone because this path goes to EndShow without IsWin.
        if (engine::Text* t = At(wordsDown, i))
            t->SetText(lines[static_cast<size_t>(connect[static_cast<size_t>(i)])]);
    }
    // Leaves the finished dialogue in view for 2 s before EndShow fades it out and replays it.
    PXUtils::TimeTween(2, {}, engine::Guard(this, [this] { EndShow(); })).SetTarget(this);
}

QV_COMPONENT(Game6_JCP_CQ);
