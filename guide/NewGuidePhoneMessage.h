#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// The phone-message animation of a word step: the bubbles under `content`
// appear one after another, each with the message sound.
class NewGuidePhoneMessage : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NewGuidePhoneMessage>& f);

    engine::Handle<engine::Node> content;

    void StartPlayAnim() { ShowItem(0); }
    void ShowItem(int idx);
};
