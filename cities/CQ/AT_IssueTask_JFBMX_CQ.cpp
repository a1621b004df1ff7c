/*
 * Plays a light code on a lamp and gives access to the panel that belongs to it. OnTriggerGranted
 * attaches the two taps, ClickSwitch builds a tween sequence from password, and both ways of
 * ending the task go through Silence, which removes the taps and stops the lamp. isTriggerTask is
 * set while a sequence runs and blocks a second one.
 */
#include "cities/CQ/AT_IssueTask_JFBMX_CQ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

namespace tw = engine::tween;

void AT_IssueTask_JFBMX_CQ::Describe(engine::Fields<AT_IssueTask_JFBMX_CQ>& f) {
    using T = AT_IssueTask_JFBMX_CQ;
    f.Base<AT_IssueTask>();
    f.Field("lightSwitch", &T::lightSwitch);
    f.Field("trigger", &T::trigger);
    f.Field("lights", &T::lights);
    f.Field("password", &T::password);
}

// Seven flashes of 0.2 s, two pauses of 0.8 s and five of 1.5 s give 1.4 + 1.6 + 7.5 = 10.5 s. The
// count comes from kSymbols while ClickSwitch walks password, so the sum holds for seven entries.
float AT_IssueTask_JFBMX_CQ::CodeSeconds() {
    float total = 0;
    for (int i = 0; i < kSymbols; ++i) total += 0.2f + PauseAfter(i);
    return total;
}

void AT_IssueTask_JFBMX_CQ::OnTriggerGranted() {
    isShowSkip = true;
    if (::ElementContent* sw = lightSwitch.Get())
        sw->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_JFBMX_CQ::ClickSwitch));
    else
        engine::Log::Error("AT_IssueTask_JFBMX_CQ: 没有设置开关");
    if (::ElementContent* t = trigger.Get())
        t->AddL_ClickAction(engine::Action::From(engine::Guard(this, [] {
            if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                level->Click_OpenGamePanel(kGameID);
        })));
    else
        engine::Log::Error("AT_IssueTask_JFBMX_CQ: 没有设置密码面板入口");
}

void AT_IssueTask_JFBMX_CQ::ClickSwitch() {
    if (isTriggerTask || IsTaskOver()) return;
    engine::SpriteRenderer* lamp = lights.Get();
    if (!lamp) {
        engine::Log::Error("AT_IssueTask_JFBMX_CQ: 没有设置灯");
        return;
    }
    isTriggerTask = true;
    engine::Sequence seq = tw::NewSequence();
    for (int i = 0; i < static_cast<int>(password.size()); ++i) {
        const bool isLong = password[static_cast<size_t>(i)] == 1;
        engine::Handle<engine::SpriteRenderer> h(lamp);
        // The fade-out runs beside the sequence, inside the pause after the flash. A long flash
        // holds 0.8 s and fades for 0.1 s, which fits the 1.5 s pauses after symbols 3 and 5
        // (counted from 0) but would overrun the 0.8 s after symbols 0 and 1.
        auto fadeOut = [h] { tw::FadeSprite(h.Get(), kOffAlpha, 0.1f); };
        seq.Append(tw::FadeSprite(lamp, kLitAlpha, 0.2f).OnComplete([h, isLong, fadeOut] {
               if (!isLong) {
                   fadeOut();
                   return;
               }
               // With the lamp as its target, this wait is also cancelled by KillTweens(lamp) in
               // Silence.
               PXUtils::TimeTween(0.8f, {}, fadeOut).SetTarget(h.Get());
           }))
            .AppendInterval(PauseAfter(i));
    }
    code_ = seq.SetTarget(this).OnComplete(engine::Guard(this, [this] { isTriggerTask = false; }));
}

// Killing code_ is not enough, as the waits and fade-outs are started outside it. The lamp's own
// tweens go next, and only then is its alpha set, or a running fade would overwrite it.
void AT_IssueTask_JFBMX_CQ::Silence() {
    code_.Kill();
    isTriggerTask = false;
    if (engine::SpriteRenderer* lamp = lights.Get()) {
        tw::KillTweens(lamp);
        lamp->color.a = kOffAlpha;
    }
    if (::ElementContent* sw = lightSwitch.Get()) sw->RmL_AllAction();
    if (::ElementContent* t = trigger.Get()) t->RmL_AllAction();
    isShowSkip = false;
}

void AT_IssueTask_JFBMX_CQ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    Silence();
}

void AT_IssueTask_JFBMX_CQ::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    Silence();
}

QV_COMPONENT(AT_IssueTask_JFBMX_CQ);
