#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"

// The success banner of a mini-game: fades in (0.2 s) and starts its two
// ribbon effects, fades out 3 s after opening (0.2 s), then hides and runs
// the caller's callback. While it concerns a task (souID other than -1) that
// task's slot countdown is paused; it is never resumed here: the task's
// completion ends it.
//
// Template: <root> ChallangeSucTC; child "mainObj" with "mainObj/show/zis"
// (the fade group); the ribbons caidai1 and caidai2 authored.
class ChallangeSucTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ChallangeSucTC>& f);

    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.2f;

    void OnCreate() override;

    void OpenWindow(std::function<void()> callback, int souID);
    bool IsOpen() const;

    engine::Handle<engine::ParticleSystem> caidai1;
    engine::Handle<engine::ParticleSystem> caidai2;
    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::UiGroup> group;

private:
    engine::Tween fade_;
    engine::Tween closeTimer_;
};
