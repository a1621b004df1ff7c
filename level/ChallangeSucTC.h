#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"

// The success banner of a mini-game. Least form for now: it pauses the
// task's slot countdown (souID -1: none), shows "mainObj" and 3 s later hides
// it and runs the callback; the fades and ribbons come with the full pop-up.
// The countdown is never resumed here: the task's completion ends it.
//
// Template: <root> ChallangeSucTC; child "mainObj" with "mainObj/show/zis"
// (the fade group).
class ChallangeSucTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ChallangeSucTC>& f) {
        f.Field("caidai1", &ChallangeSucTC::caidai1);
        f.Field("caidai2", &ChallangeSucTC::caidai2);
    }

    static constexpr float kShowSeconds = 3.0f;

    void OnCreate() override;

    void OpenWindow(std::function<void()> callback, int souID);
    bool IsOpen() const;

    engine::Handle<engine::ParticleSystem> caidai1;
    engine::Handle<engine::ParticleSystem> caidai2;
    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::UiGroup> group;

private:
    engine::Tween closeTimer_;
};
