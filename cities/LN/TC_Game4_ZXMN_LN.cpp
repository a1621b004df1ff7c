/*
 * Runs a colouring test. The first opening draws the answer and binds the buttons; each tap then
 * paints the part at `colorIndex` and appends the button's number to `clickIndex`, and the third
 * tap starts the comparison with `answer`. A button's number is also the colour's number, so
 * `btns` and `colors` must be listed in the same order. Nothing here resets the two progress
 * fields, so a half-painted outline goes on where it stopped when the panel is opened again.
 */
#include "cities/LN/TC_Game4_ZXMN_LN.h"

#include <utility>

#include "cities/LN/AT_IssueTask_ZXMN_LN.h"
#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game4_ZXMN_LN::Describe(engine::Fields<TC_Game4_ZXMN_LN>& f) {
    using T = TC_Game4_ZXMN_LN;
    f.Base<GamePanel_LN>();
    f.Field("aT_IssueTask_ZXMN_LN", &T::aT_IssueTask_ZXMN_LN);
    f.Field("btns", &T::btns);
    f.Field("colors", &T::colors);
    f.Field("one", &T::one);
    f.Field("two", &T::two);
    f.Field("there", &T::there);
    f.Field("bird", &T::bird);
}

AT_IssueTask* TC_Game4_ZXMN_LN::Task() const {
    return aT_IssueTask_ZXMN_LN.Get();
}

void TC_Game4_ZXMN_LN::OnCreate() {
    lnsteps::ExpectCount(*this, "colors", colors.size(), 6);
    lnsteps::ExpectCount(*this, "one", one.size(), kParts);
    lnsteps::ExpectCount(*this, "two", two.size(), kParts);
    lnsteps::ExpectCount(*this, "there", there.size(), kParts);
    lnsteps::ExpectCount(*this, "bird", bird.size(), kParts);
}

void TC_Game4_ZXMN_LN::OpenGameWindow(std::function<void()> action) {
    GamePanel_LN::OpenGameWindow(std::move(action));
    // BtnAddAction adds listeners rather than replacing them, so a second run would make one tap
    // count twice.
    if (!createAnswer) {
        CreateAnswer();
        BtnAddAction();
    }
    ShowTips();
}

void TC_Game4_ZXMN_LN::CreateAnswer() {
    // The draw has to stay within 0 to 2, as it picks the answer row, the bird and the outline
    // alike. A draw of 1 gives the answer 3, 1, 4, shows bird 1 and makes Part read from `two`.
    const int a = engine::Random::Int(0, kParts);
    answer.assign(std::begin(kAnswers[a]), std::end(kAnswers[a]));
    nodesteps::SetShown(bird, a, true);
    outlineIndex = a;
    createAnswer = true;
}

void TC_Game4_ZXMN_LN::BtnAddAction() {
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (engine::Button* b = btns[i].Get())
            b->Clicked().Add(engine::Guard(this, [this, i] { Z_ClickBtn(i); }));
}

engine::Image* TC_Game4_ZXMN_LN::Part(int k) const {
    const auto& outline = outlineIndex == 0 ? one : outlineIndex == 1 ? two : there;
    return nodesteps::At(outline, k);
}

void TC_Game4_ZXMN_LN::ShowTips() {
    engine::Image* part = Part(colorIndex);
    // Once three colours are in, reopening the panel starts no new blink.
    if (!part || static_cast<int>(clickIndex.size()) >= kParts) return;
    // Reopening calls this again for the same part, so the running blink is ended before another
    // begins.
    engine::tween::KillTweens(part);
    part->SetAlpha(0);
    engine::tween::FadeGraphic(part, kBlinkAlpha, kBlinkSeconds)
        .SetLoops(-1, engine::LoopMode::Yoyo);
}

void TC_Game4_ZXMN_LN::Paint(int k, int c) {
    engine::Image* part = Part(k);
    if (!part) return;
    // A blink left running would go on fading the part after it was painted.
    engine::tween::KillTweens(part);
    if (c >= 0 && c < static_cast<int>(colors.size())) part->SetColor(colors[c]);
}

void TC_Game4_ZXMN_LN::Z_ClickBtn(int i) {
    // Paints only while the task runs and the game is undecided.
    if (!Runs() || decided || static_cast<int>(clickIndex.size()) >= kParts) return;
    Paint(colorIndex, i);
    clickIndex.push_back(i);
    colorIndex += 1;
    if (colorIndex < kParts) {
        ShowTips();
        return;
    }
    // Stepped back to 2, the last part, so the index never points past the outline.
    colorIndex = kParts - 1;
    IsGameOver();
}

void TC_Game4_ZXMN_LN::EndGame() {
    seq.Kill();
    seq = {};
    for (const auto& h : btns)
        if (engine::Button* b = h.Get()) b->SetInteractable(false);
    if (AT_IssueTask* task = Task())
        if (AT_TaskItem* item = task->ItemAt(0))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
}

void TC_Game4_ZXMN_LN::IsGameOver() {
    EndGame();
    for (size_t k = 0; k < answer.size(); ++k) {
        // The length is tested first, so a missing tap counts as a mismatch and is not read. With
        // the answer 3, 1, 4 and the taps 3, 4, 1, the loop stops at k = 1.
        if (k >= clickIndex.size() || answer[k] != clickIndex[k]) {
            // Raised by hand because this branch bypasses Lose, which would offer a retry; the
            // callback fails the task instead.
            decided = true;
            AT_IssueTask* task = Task();
            engine::Handle<AT_IssueTask> h(task);
            ShowPanelFail(kLossText, -1, engine::Guard(this, [this, h] {
                              CloseWindow();
                              if (AT_IssueTask* t = h.Get()) t->TaskManualFail();
                          }));
            return;
        }
    }
    Win();
}

void TC_Game4_ZXMN_LN::SkipGame() {
    EndGame();
    // Goes over every part, so wrong colours already painted are replaced and the blinking one
    // comes to rest.
    for (int k = 0; k < static_cast<int>(answer.size()); ++k) Paint(k, answer[k]);
    Win();
}

QV_COMPONENT(TC_Game4_ZXMN_LN);
