/*
 * Runs a tapping game as a step counter over a fixed list of window indexes. OnTaskArmed stores
 * the task and resets the counter; until then ClickWindow ignores taps. Each right tap advances
 * totalTimes, and the last one goes to Solved, which the skip also calls. IsPlaying gates both the
 * taps and the offer of the skip.
 */
#include "cities/EMS/TC_Game0_XinJinJieZhi_EMS.h"

#include <string>
#include <utility>

#include "cities/EMS/Game_EMS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/NodeSteps.h"

using engine::Log;

void TC_Game0_XinJinJieZhi_EMS::Describe(engine::Fields<TC_Game0_XinJinJieZhi_EMS>& f) {
    using T = TC_Game0_XinJinJieZhi_EMS;
    f.Base<BaseGamePanel>();
    f.Field("buttons", &T::buttons);
    f.Field("transforms", &T::transforms);
    f.Field("gameComp", &T::gameComp);
    f.Field("skip_Button", &T::skip_Button);
}

void TC_Game0_XinJinJieZhi_EMS::OnStart() {
    BaseGamePanel::OnStart();
    // An unset button is passed over but keeps its index, so the other windows still match the
    // numbers in sequences.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (engine::Button* b = buttons[i].Get())
            b->Clicked().Add(engine::Guard(this, [this, i] { ClickWindow(i); }));
    // A mismatch is only logged: ClickWindow checks the range, so steps without an effect still
    // count.
    if (transforms.size() != sequences.size())
        Log::Error("TC_Game0_XinJinJieZhi_EMS: 文字效果数量" + std::to_string(transforms.size()) +
                   "与顺序长度不符");
}

TC_Game0_XinJinJieZhi_EMS::TC_Game0_XinJinJieZhi_EMS() {
    skipRules.hideWhenIdle = true;
}

bool TC_Game0_XinJinJieZhi_EMS::IsPlaying() const {
    return isOpenTask && !isCompleteTask && !TaskOver();
}

void TC_Game0_XinJinJieZhi_EMS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(IsPlaying());
}

void TC_Game0_XinJinJieZhi_EMS::InitPanel() {
    nodesteps::SetShown(skip_Button, isOpenTask);
    BaseGamePanel::InitPanel();
}

void TC_Game0_XinJinJieZhi_EMS::OnTaskArmed(AT_TaskBase& task) {
    ShowSkip();
    isCompleteTask = false;
    issueTask = &task;
    // Each arming starts from the first step, whatever an earlier failed try had reached.
    totalTimes = 0;
    isOpenTask = true;
}

void TC_Game0_XinJinJieZhi_EMS::ClickWindow(int idx) {
    if (!IsPlaying()) return;
    AT_TaskBase* task = issueTask.Get();
    // The index stays in range because the eighth right tap ends play through Solved. Windows can
    // repeat: the order starts 2, 0, 5, 3, and 2 is due again at step 4.
    if (idx != sequences[static_cast<size_t>(totalTimes)]) {
        // TaskManualFail closes the task itself: closing it first as well
        // would report the failure twice.
        task->TaskManualFail();
        HideSkip();
        isOpenTask = false;
        StopAllTextEffect();
        return;
    }
    // Effects go by step, not by window, so the two taps on window 2 play effects 0 and 4. This
    // must precede the increment.
    if (static_cast<size_t>(totalTimes) < transforms.size())
        PlayEffect(transforms[static_cast<size_t>(totalTimes)].Get());
    totalTimes += 1;
    if (static_cast<size_t>(totalTimes) == sequences.size()) Solved();
}

void TC_Game0_XinJinJieZhi_EMS::Solved() {
    if (AT_TaskBase* task = issueTask.Get()) task->CompleteTask({0, 0, 0});
    HideSkip();
    isOpenTask = false;
    // The last tap's effect has only just started from scale 0; stopping it here shows that text
    // at full size at once.
    StopAllTextEffect();
    isCompleteTask = true;
    if (Game_EMS* game = gameComp.Get())
        game->AT_6_OpenState();
    else
        Log::Error("TC_Game0_XinJinJieZhi_EMS: 没有设置Game_EMS");
}

void TC_Game0_XinJinJieZhi_EMS::PlayEffect(engine::Node* effect) {
    if (!effect) return;
    // An older sequence on the same node would fight the new one over the scale.
    engine::tween::KillTweens(effect);
    effect->SetActive(true);
    effect->SetLocalScale({0, 0, 1});
    engine::tween::NewSequence()
        .Append(engine::tween::ScaleTo(effect, kEffectPeak, kEffectInSeconds)
                    .SetEase(engine::Ease::OutBack))
        .Append(engine::tween::ScaleTo(effect, 1.0f, kEffectSettleSeconds))
        .SetTarget(effect);
}

void TC_Game0_XinJinJieZhi_EMS::StopAllTextEffect() {
    for (const auto& h : transforms) {
        engine::Node* effect = h.Get();
        if (!effect) continue;
        engine::tween::KillTweens(effect);
        // A killed tween leaves the scale wherever it was, so it is set by hand. Whether the text
        // is active is left as it is.
        effect->SetLocalScale({1, 1, 1});
    }
}

void TC_Game0_XinJinJieZhi_EMS::SkipGame() {
    // The solved look: every text shown.
    for (const auto& h : transforms)
        if (engine::Node* effect = h.Get()) effect->SetActive(true);
    Solved();
}

QV_COMPONENT(TC_Game0_XinJinJieZhi_EMS);
