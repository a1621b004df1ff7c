#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// A recruitment button's look while cooling and while ready, with its cost,
// time and staff texts. Scene part; the window does not drive it.
class RecruitmentButtonService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecruitmentButtonService>& f);

    void Cooling() { Show(true); }
    void UnCooling() { Show(false); }
    void SetTimesValue(const std::string& value) { Set(_timeTex, value); }
    void SetCostValue(const std::string& value) { Set(_costTex, value); }
    void SerPersonCountInfo(const std::string& value) { Set(_personCountInfo, value); }

    engine::Handle<engine::Node> _btnCoolingObj;
    engine::Handle<engine::Node> _btnUnCoolingObj;
    engine::Handle<engine::Text> _costTex;
    engine::Handle<engine::Text> _timeTex;
    engine::Handle<engine::Text> _personCountInfo;

private:
    void Show(bool cooling);
    static void Set(const engine::Handle<engine::Text>& text, const std::string& value) {
        if (engine::Text* t = text.Get()) t->SetText(value);
    }
};
