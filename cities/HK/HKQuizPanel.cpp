/*
 * Runs a quiz attempt from the first question to a win or a loss. ResetGame starts it, Z_OnCLick
 * judges each tap through the subclass's Answer, and the run then moves on to the next question,
 * GameSuc or GameFail. Two locks work together: answering_ spans the whole attempt, while the
 * group's input is shut from a tap until the next card has faded in. One tween, fade_, carries the
 * card's fades.
 */
#include "cities/HK/HKQuizPanel.h"

#include "engine/core/Guard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TaskBase.h"

namespace tw = engine::tween;

namespace {

const engine::Color kRight{0.35f, 0.8f, 0.35f, 1};
const engine::Color kWrong{0.9f, 0.3f, 0.3f, 1};

}  // namespace

void HKQuizPanel::OnCreate() {
    BaseGamePanel::OnCreate();
    nodesteps::BindPresses(img_Infos, this, [this](int i) { Z_OnCLick(i); });
}

std::string HKQuizPanel::TextOr(int id, std::string_view fallback) {
    return nodesteps::TextOr(id, fallback);
}

void HKQuizPanel::SetGroupInput(bool on) {
    if (engine::UiGroup* g = group.Get()) g->SetInteractable(on);
}

void HKQuizPanel::ResetGame() {
    SetGroupInput(false);
    if (engine::UiGroup* g = group.Get()) g->SetAlpha(0);
    turn = 0;
    // Comes before InitText, because Question may depend on what the subclass resets here.
    OnReset();
    InitText();
    answering_ = true;
    fade_.Kill();
    auto shown = engine::Guard(this, [this] {
        SetGroupInput(true);
        ShowSkip();
    });
    if (engine::UiGroup* g = group.Get())
        fade_ = tw::FadeGroup(g, 1, kFadeSeconds).OnComplete(shown);
    else
        shown();
}

void HKQuizPanel::InitText() {
    const std::vector<std::string> q = Question(turn);
    // Labels beyond the question's texts are blanked, so no line of a longer earlier question
    // stays.
    for (int i = 0; i < static_cast<int>(txt_Infos.size()); ++i)
        if (engine::Text* t = txt_Infos[i].Get())
            t->SetText(i < static_cast<int>(q.size()) ? q[i] : std::string());
    for (auto& h : img_Infos)
        if (engine::Image* img = h.Get()) img->SetColor(PXUtils::alpha1Color);
}

void HKQuizPanel::Z_OnCLick(int index) {
    // Locked from a tap until the next question shows; nothing once the
    // task has ended.
    engine::UiGroup* g = group.Get();
    if (!answering_ || (g && !g->Interactable())) return;
    if (TaskOver()) {
        answering_ = false;
        HideSkip();
        return;
    }
    SetGroupInput(false);
    // Asked once per accepted tap, since a subclass may store the answer as it judges.
    const bool right = Answer(index);
    if (engine::Image* img = nodesteps::At(img_Infos, index))
        img->SetColor(right ? kRight : kWrong);
    if (!right) {
        GameFail();
        return;
    }
    // turn counts from 0: with two questions, turn 1 is the last and wins.
    if (turn >= QuestionCount() - 1) {
        GameSuc();
        return;
    }
    fade_.Kill();
    // The texts change only after the fade to 0, so the swap is not seen.
    auto next = engine::Guard(this, [this] {
        turn += 1;
        InitText();
        FadeIn();
    });
    if (g)
        fade_ = tw::FadeGroup(g, 0, kFadeSeconds).OnComplete(next);
    else
        next();
}

void HKQuizPanel::FadeIn() {
    auto ready = engine::Guard(this, [this] { SetGroupInput(true); });
    if (engine::UiGroup* g = group.Get())
        fade_ = tw::FadeGroup(g, 1, kFadeSeconds).OnComplete(ready);
    else
        ready();
}

void HKQuizPanel::GameSuc() {
    answering_ = false;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            // The panel closes before the task hears of the result; a panel
                            // without a task just closes.
                            CloseWindow();
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                        }));
}

void HKQuizPanel::GameFail() {
    answering_ = false;
    HideSkip();
    // The retry runs ResetGame, which sets answering_ again; the other way out closes the panel
    // and then fails the task.
    ShowPanelLoseFlow(failText_, againText_, TaskSlot(),
                      engine::Guard(this, [this] { ResetGame(); }), engine::Guard(this, [this] {
                          CloseWindow();
                          if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                      }));
}

void HKQuizPanel::SkipGame() {
    SetGroupInput(false);
    // Stops a fade to the next question, whose end would raise turn and open the input again
    // during the win.
    fade_.Kill();
    GameSuc();
}
