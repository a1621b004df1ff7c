#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class EffectObj;

// A hint glow for a top-layer element (inside a mini-game panel's world).
// Unlike ATEffect it stays reserved while only a parent hides its target, and
// shows again on it when the parent does.
//
// Template layout: as ATEffect, one child per EffectType value in `effects`.
class ATTopEffect : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ATTopEffect>& f);

    void OnCreate() override;
    void OnUpdate() override;

    void SetUseState(engine::Node* target);
    void SetUseState(EffectObj* obj);
    void SetUnUseState();

    bool GetIsUsing() const { return isUsing; }

    // ---- fields, in declaration order -------------------------------------------
    engine::Handle<engine::Node> obj_Target;
    engine::Handle<EffectObj> effectObj;
    engine::Handle<engine::Node> nowChoose_Effect;
    std::vector<engine::Handle<engine::Node>> effects;  // by EffectType value
    bool isUsing = false;
    bool isOtherObjEffect = false;

private:
    void ChooseVariant();
};
