/*
 * Keeps a glow variant on a target and decides each update whether the glow stays reserved. The
 * two SetUseState forms choose a variant, store the target and record in isOtherObjEffect which
 * release rule applies; OnUpdate then follows the target and calls SetUnUseState when that rule is
 * met.
 */
#include "level/chat/ATTopEffect.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/EffectObj.h"
#include "level/LevelSceneMananger.h"

void ATTopEffect::Describe(engine::Fields<ATTopEffect>& f) {
    f.Field("effects", &ATTopEffect::effects);
}

using engine::Node;

void ATTopEffect::OnCreate() {
    for (auto& e : effects)
        if (Node* n = e.Get()) n->SetActive(false);
}

void ATTopEffect::ChooseVariant() {
    // The variant is chosen anew for each use, so the former one is hidden before the handle to it
    // is overwritten.
    if (Node* old = nowChoose_Effect.Get()) old->SetActive(false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    int index = level ? level->GetEffectType() : 0;
    if (index < 0 || index >= static_cast<int>(effects.size())) {
        engine::Log::Error("ATTopEffect: no glow variant " + std::to_string(index) +
                           ", the first one is used");
        index = 0;
    }
    // Index 0 is no valid entry in an empty list, hence the null; the callers check for it.
    nowChoose_Effect = effects.empty() ? nullptr : effects[index].Get();
}

// For a plain node the release depends on the node's own active flag.
void ATTopEffect::SetUseState(Node* target) {
    ChooseVariant();
    obj_Target = target;
    effectObj = nullptr;
    if (Node* v = nowChoose_Effect.Get()) v->SetActive(true);
    isUsing = true;
    isOtherObjEffect = true;
}

// For an EffectObj the release depends on its isShowEffect flag, not on the node's active state.
void ATTopEffect::SetUseState(EffectObj* obj) {
    ChooseVariant();
    obj_Target = obj ? obj->GetNode() : nullptr;
    effectObj = obj;
    if (Node* v = nowChoose_Effect.Get()) v->SetActive(true);
    isUsing = true;
    isOtherObjEffect = false;
}

void ATTopEffect::SetUnUseState() {
    isUsing = false;
    obj_Target = nullptr;
    effectObj = nullptr;
    if (Node* v = nowChoose_Effect.Get()) v->SetActive(false);
}

void ATTopEffect::OnUpdate() {
    if (!isUsing) return;
    Node* target = obj_Target.Get();
    if (!target) return;
    Node* v = nowChoose_Effect.Get();
    if (target->ActiveInHierarchy()) {
        if (v) {
            v->SetPosition(target->Position());
            if (target->ActiveSelf() && !v->ActiveSelf()) v->SetActive(true);
        }
    } else if (target->ActiveSelf()) {
        // Hidden by a parent only: invisible but kept for when it shows again.
        if (v) v->SetActive(false);
    }
    // Example for a plain node: with its parent off and its own flag on, the glow is hidden but
    // not released; once its own flag is off, it is released.
    bool release;
    if (isOtherObjEffect) {
        release = !target->ActiveSelf();
    } else {
        EffectObj* obj = effectObj.Get();
        release = !obj || !obj->isShowEffect;
    }
    if (release) SetUnUseState();
}

QV_COMPONENT(ATTopEffect);
