/*
 * Runs a quiz as a chain of card fades: ResetGame shows question 1, Z_OnCLick judges a tap and
 * either fades on to the next question or ends in GameSuc or GameFail. Two locks are shared along
 * the way. The group's interactable flag closes the card between a tap and the next fade-in, while
 * answering_ stays true for the whole attempt and drops when it ends. SkipGame joins the same path
 * at GameSuc.
 */
#include "level/minigames/QuizPanel.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/popups/GameAgainTC.h"

namespace {

const engine::Color kRight{0.35f, 0.8f, 0.35f, 1};
const engine::Color kWrong{0.9f, 0.3f, 0.3f, 1};

}  // namespace

void QuizPanel::OnCreate() {
    BaseGamePanel::OnCreate();
    nodesteps::BindPresses(img_Infos, this, [this](int i) { Z_OnCLick(i); });
}

void QuizPanel::SetGroupInput(bool on) {
    if (engine::UiGroup* g = group.Get()) g->SetInteractable(on);
}

void QuizPanel::FadeTo(float alpha, std::function<void()> then) {
    // One handle holds both directions, so a new fade replaces the one still running.
    fade_.Kill();
    if (engine::UiGroup* g = group.Get())
        fade_ = engine::tween::FadeGroup(g, alpha, kFadeSeconds).OnComplete(std::move(then));
    else
        then();
}

void QuizPanel::ResetGame() {
    SetGroupInput(false);
    if (engine::UiGroup* g = group.Get()) g->SetAlpha(0);
    turn = 0;
    OnReset();
    InitText();
    // Set before the fade ends: the group's input flag still blocks taps until then. Without a
    // group, answering_ is the only lock.
    answering_ = true;
    FadeTo(1, engine::Guard(this, [this] {
               SetGroupInput(true);
               ShowSkip();
           }));
}

void QuizPanel::InitText() {
    const std::vector<std::string> q = Question(turn);
    // Labels beyond the question's strings are emptied: with 5 labels and 3 strings, labels 3 and
    // 4 go blank instead of keeping the previous question's answers.
    for (size_t i = 0; i < txt_Infos.size(); ++i)
        if (engine::Text* t = txt_Infos[i].Get()) t->SetText(i < q.size() ? q[i] : std::string());
    // Takes off the green or red left by the previous answer.
    for (auto& h : img_Infos)
        if (engine::Image* img = h.Get()) img->SetColor(PXUtils::alpha1Color);
}

void QuizPanel::Z_OnCLick(int index) {
    // Locked from a tap until the next question shows; nothing once the
    // task has ended.
    engine::UiGroup* g = group.Get();
    if (!answering_ || (g && !g->Interactable())) return;
    if (TaskOver()) {
        // Without this rule answering_ stays true, so each further late tap ends up here again and
        // changes nothing.
        if (rules_.lateAnswerHidesSkip) {
            answering_ = false;
            HideSkip();
        }
        return;
    }
    SetGroupInput(false);
    const bool right = Answer(index);
    if (engine::Image* img = nodesteps::At(img_Infos, index))
        img->SetColor(right ? kRight : kWrong);
    if (!right) {
        GameFail();
        return;
    }
    // turn counts from 0: with 3 questions, turns 0 and 1 go on and turn 2 wins.
    if (turn >= QuestionCount() - 1) {
        GameSuc();
        return;
    }
    // The turn moves on only once the card is invisible, so the coloured answer stays readable
    // while it fades.
    FadeTo(0, engine::Guard(this, [this] {
               turn += 1;
               InitText();
               FadeTo(1, engine::Guard(this, [this] { SetGroupInput(true); }));
           }));
}

void QuizPanel::GameSuc() {
    answering_ = false;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            CompletePanelTask();
                        }));
}

void QuizPanel::GameFail() {
    answering_ = false;
    HideSkip();
    const int slot = TaskSlot();
    // Both answers are guarded here, once, because they are copied into pop-ups that may outlast
    // the panel.
    auto retry = engine::Guard(this, [this] { ResetGame(); });
    auto giveUp = engine::Guard(this, [this] {
        CloseWindow();
        FailPanelTask();
    });
    if (rules_.failHoldsCountdown) {
        ShowPanelLoseFlow(rules_.failText, rules_.againText, slot, retry, giveUp);
        return;
    }
    // The failure pop-up leaves the countdown running (-1); the question pauses it.
    ShowPanelFail(rules_.failText, -1, [slot, retry, giveUp, again = rules_.againText] {
        LevelCommonEffectMgr* effects = LevelCommonEffectMgr::Instance();
        GameAgainTC* tryAgain = effects ? effects->GetGameAgainTC_YJTc() : nullptr;
        // Without a try-again pop-up the loss counts as given up, so the task does not hang
        // without an answer.
        if (tryAgain)
            tryAgain->OpenWindow(retry, giveUp, again, slot);
        else
            giveUp();
    });
}

void QuizPanel::SkipGame() {
    SetGroupInput(false);
    // A fade still under way would otherwise bring in the next question or reopen input behind the
    // success pop-up.
    fade_.Kill();
    GameSuc();
}
