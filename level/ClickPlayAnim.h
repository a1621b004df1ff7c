#pragma once

#include <string>

#include "engine/anim/ArmaturePlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"

// A wired tap plays `playName` for `time` seconds with the element closed,
// then `stopName`.
class ClickPlayAnim : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ClickPlayAnim>& f) {
        f.Field("anim", &ClickPlayAnim::anim);
        f.Field("element", &ClickPlayAnim::element);
        f.Field("time", &ClickPlayAnim::time);
        f.Field("playName", &ClickPlayAnim::playName);
        f.Field("stopName", &ClickPlayAnim::stopName);
        f.Method("Z_Click", &ClickPlayAnim::Z_Click);
    }

    void Z_Click();

    engine::Handle<engine::ArmaturePlayer> anim;
    engine::Handle<ChatElement> element;
    float time = 0;
    std::string playName;
    std::string stopName;

private:
    void SetClickable(bool on);
};
