#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TriggerElement.h"

// The masked brother's giver: a plain setting-up of its chat without a new
// line also takes its mask off.
class AT_TriggerElement_NMJ_TWG : public AT_TriggerElement {
public:
    static void Describe(engine::Fields<AT_TriggerElement_NMJ_TWG>& f);

    using AT_TriggerElement::Init_Chat;
    void Init_Chat(bool setChatstr, const std::string& chatStr) override;

    engine::Handle<engine::Node> mianju;
};
