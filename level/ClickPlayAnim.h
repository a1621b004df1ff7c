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
    static void Describe(engine::Fields<ClickPlayAnim>& f);

    void Z_Click();

    engine::Handle<engine::ArmaturePlayer> anim;
    engine::Handle<ChatElement> element;
    float time = 0;
    std::string playName;
    std::string stopName;

private:
    void SetClickable(bool on);
};
