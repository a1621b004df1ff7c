/*
 * Runs the water-mixing puzzle: each cup is blended into the kettle's running content and
 * temperature, hitting the target exactly wins, and a full kettle that misses it loses. A tap goes
 * from ClickCup through the stream animation to Poured, then through the level fade to Judge. The
 * cup buttons are off from the tap until Judge, so two pours cannot overlap. nowPos is the level
 * image on show and advances by one with each pour, while GameAgain puts position, content and
 * temperature back together.
 */
#include "cities/JL/Game0_SJQ_JL.h"

#include <cmath>
#include <utility>

#include "cities/JL/AT_IssueTask_SJQ_JL.h"
#include "cities/JL/JLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;

namespace {
constexpr int kSkipHidden[] = {0, 3, 5, 6};  // 20 + 40 + 90 + 90
// The level reached after four pours from level 0, in step with the four cups hidden above.
constexpr int kSkipLevel = 4;
}  // namespace

void Game0_SJQ_JL::Describe(engine::Fields<Game0_SJQ_JL>& f) {
    using T = Game0_SJQ_JL;
    f.Base<BaseGamePanel>();
    f.Field("waterCupText", &T::waterCupText);
    f.Field("temperatureText", &T::temperatureText);
    f.Field("water", &T::water);
    f.Field("cups", &T::cups);
    f.Field("content", &T::content);
    f.Field("waterCup", &T::waterCup);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_SJQ_JL", &T::aT_IssueTask_SJQ_JL);
    f.Field("nowPos", &T::nowPos);
    f.Field("nowContent", &T::nowContent);
    f.Field("nowTemperature", &T::nowTemperature);
}

// The new temperature is the average weighted by content. The factor 100 stands for the cup's
// amount and has to agree with kCupUnits: with both at 100, a kettle of 100 units at 20 degrees
// plus a 40-degree cup gives (2000 + 4000) / 200 = 30. Judge tests the result with ==, so
// regrouping these steps could change who wins.
Game0_SJQ_JL::Kettle Game0_SJQ_JL::Pour(Kettle k, int degrees) {
    // Each step rounded to float on its own, as the kettle has always mixed.
    const float newContent = k.content + kCupUnits;
    const float held = k.temperature * k.content;
    const float added = static_cast<float>(degrees * 100);
    const float sum = held + added;
    k.temperature = sum / newContent;
    k.content = newContent;
    return k;
}

// Cuts the fraction off for display, so 60.7 reads as 60°C while Judge still compares 60.7.
std::string Game0_SJQ_JL::DegreesText(float degrees) {
    return std::to_string(static_cast<long long>(std::trunc(degrees))) + "°C";
}

// Cups 0 and 1 share 20 degrees, and 5 and 6 share 90; an id outside 0 to 6 gives 0.
int Game0_SJQ_JL::ChangeIdToTemp(int id) {
    static constexpr int kDegrees[] = {20, 20, 30, 40, 70, 90, 90};
    return id >= 0 && id < 7 ? kDegrees[id] : 0;
}

void Game0_SJQ_JL::OnCreate() {
    BaseGamePanel::OnCreate();
    // Each cup image carries the button that pours it.
    nodesteps::BindPresses(cups, this, [this](int i) { ClickCup(i); });
}

AT_TaskBase* Game0_SJQ_JL::PanelTask() const {
    return aT_IssueTask_SJQ_JL.Get();
}

void Game0_SJQ_JL::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_SJQ_JL* task = aT_IssueTask_SJQ_JL.Get();
    // The skip is offered just while the request is running; an unset task handle counts as not
    // running.
    OfferSkip(task && task->isTriggerTask);
}

void Game0_SJQ_JL::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideSkip();
}

void Game0_SJQ_JL::ChangeBtnState(bool isOpen) {
    jlsteps::SetHitTest(cups, isOpen);
}

void Game0_SJQ_JL::SetCupShown(int id, bool shown) {
    if (id < 0 || id >= static_cast<int>(cups.size())) return;
    if (engine::Image* img = cups[static_cast<size_t>(id)].Get()) {
        if (shown)
            PXUtils::Show(img->GetNode());
        else
            PXUtils::Hide(img->GetNode());
    }
}

void Game0_SJQ_JL::SetTemperatureText(const std::string& text) {
    if (engine::Text* t = temperatureText.Get()) t->SetText(text);
}

void Game0_SJQ_JL::FadeLevel(int i, float alpha, std::function<void()> then) {
    engine::Image* img = i >= 0 && i < static_cast<int>(content.size())
                             ? content[static_cast<size_t>(i)].Get()
                             : nullptr;
    // A missing image still runs the follow-up at once, so a step waiting on the fade, such as
    // Judge or turning the cups back on, is not lost.
    if (!img) {
        if (then) then();
        return;
    }
    tw::KillTweens(img);
    engine::Tween t = tw::FadeGraphic(img, alpha, kLevelFade);
    if (then) t.OnComplete(std::move(then));
}

void Game0_SJQ_JL::ClickCup(int id) {
    if (TaskOver()) return;
    // Turned off before anything moves and turned on again by Judge once the new level has faded
    // in.
    ChangeBtnState(false);
    SetCupShown(id, false);
    const int degrees = ChangeIdToTemp(id);
    const Kettle k = Pour({nowContent, nowTemperature}, degrees);
    nowContent = k.content;
    nowTemperature = k.temperature;
    if (engine::Text* t = waterCupText.Get()) t->SetText(std::to_string(degrees) + "°C");
    if (engine::Node* n = waterCup.Get()) PXUtils::Show(n);
    engine::Image* stream = water.Get();
    // Without a stream image there is nothing to animate, so the pour is settled immediately.
    if (!stream) {
        Poured();
        return;
    }
    tw::KillTweens(stream);
    // The time covers just the part still to fill, which keeps the speed constant: a stream
    // already at 0.5 takes half as long as one starting at 0.
    const float seconds = (1 - stream->FillAmount()) / kStreamSpeed;
    tw::FillTo(stream, 1, seconds).SetTarget(this).OnComplete(engine::Guard(this, [this] {
        Poured();
    }));
}

void Game0_SJQ_JL::Poured() {
    if (engine::Node* n = waterCup.Get()) PXUtils::Hide(n);
    if (engine::Image* stream = water.Get()) stream->SetFillAmount(0);
    SetTemperatureText(DegreesText(nowTemperature));
    FadeLevel(nowPos, 0.01f);
    // The old level is faded out before the step and the new one after it: the first pour hides
    // image 0 and shows image 1.
    ++nowPos;
    // Past the last level image nothing is judged and the cups stay off.
    if (nowPos >= static_cast<int>(content.size()) || !content[static_cast<size_t>(nowPos)]) return;
    FadeLevel(nowPos, 1, engine::Guard(this, [this] { Judge(); }));
}

void Game0_SJQ_JL::Judge() {
    ChangeBtnState(true);
    // The target is tested before the full kettle, so a last cup that hits it wins. Below full and
    // off target neither branch runs, and the player pours on.
    if (nowTemperature == kTarget) {
        ChangeBtnState(false);
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Win(); }));
    } else if (nowContent == kFullContent) {
        ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { GiveUp(); }));
    }
}

void Game0_SJQ_JL::Win() {
    CompletePanelTask();
    // With the flag down the giver's trigger no longer opens this panel.
    if (AT_IssueTask_SJQ_JL* task = aT_IssueTask_SJQ_JL.Get()) task->isTriggerTask = false;
    CloseWindow();
}

void Game0_SJQ_JL::GiveUp() {
    FailPanelTask();
    if (AT_IssueTask_SJQ_JL* task = aT_IssueTask_SJQ_JL.Get()) task->isTriggerTask = false;
    CloseWindow();
}

void Game0_SJQ_JL::GameAgain() {
    // The cups stay off until level 0 has faded back in, so no pour can start during the reset.
    ChangeBtnState(false);
    for (int i = 0; i < static_cast<int>(cups.size()); ++i) SetCupShown(i, true);
    SetTemperatureText(DegreesText(kStartTemperature));
    // Must come before nowPos is reset, because it fades out the level the lost round ended on.
    FadeLevel(nowPos, 0.01f);
    nowPos = 0;
    FadeLevel(0, 1, engine::Guard(this, [this] { ChangeBtnState(true); }));
    nowContent = kStartContent;
    nowTemperature = kStartTemperature;
}

// Paints the solved look without pouring: nowContent, nowTemperature and nowPos keep their values,
// and the pop-up leads straight to Win without passing through Judge.
void Game0_SJQ_JL::SkipGame() {
    HideSkip();
    ChangeBtnState(false);
    for (int id : kSkipHidden) SetCupShown(id, false);
    SetTemperatureText(DegreesText(kTarget));
    FadeLevel(nowPos, 0.01f);
    FadeLevel(kSkipLevel, 1);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Win(); }));
}

QV_COMPONENT(Game0_SJQ_JL);
