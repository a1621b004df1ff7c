/*
 * Keeps a glow on a target and frees itself when the reason for it ends. Either SetUseState picks
 * a variant and stores what to follow; OnUpdate then moves the glow each frame and tests the
 * release rule for that kind of target. SetUnUseState clears the links and makes the object
 * available again.
 */
#include "level/chat/ATEffect.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/EffectObj.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/AT_TaskItem.h"

void ATEffect::Describe(engine::Fields<ATEffect>& f) {
    f.Field("effects", &ATEffect::effects);
}

using engine::Node;

namespace {

// The level's glow variant; the first one when there is no level or the
// index has no variant.
Node* Variant(const std::vector<engine::Handle<Node>>& effects, const char* who) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    int index = level ? level->GetEffectType() : 0;
    // With five variants an index of 7 is logged and becomes 0. An empty list gives null, which
    // the callers check for.
    if (index < 0 || index >= static_cast<int>(effects.size())) {
        engine::Log::Error(std::string(who) + ": no glow variant " + std::to_string(index) +
                           ", the first one is used");
        index = 0;
    }
    return effects.empty() ? nullptr : effects[index].Get();
}

}  // namespace

void ATEffect::OnCreate() {
    for (auto& e : effects)
        if (Node* n = e.Get()) n->SetActive(false);
}

void ATEffect::ChooseVariant() {
    // The level's glow type may differ from last time, so the old variant is hidden before the
    // choice changes.
    if (Node* old = nowChoose_Effect.Get()) old->SetActive(false);
    nowChoose_Effect = Variant(effects, "ATEffect");
}

void ATEffect::SetUseState(Node* target, AT_TaskItem* _item) {
    ChooseVariant();
    obj_Target = target;
    item = _item;
    // A destroyed item reads as null, just like one never given; this flag tells the two apart in
    // OnUpdate.
    hasItem_ = _item != nullptr;
    effectObj = nullptr;
    if (Node* v = nowChoose_Effect.Get()) v->SetActive(true);
    isUsing = true;
    isOtherObjEffect = true;
}

void ATEffect::SetUseState(EffectObj* obj) {
    ChooseVariant();
    obj_Target = obj ? obj->GetNode() : nullptr;
    effectObj = obj;
    item = nullptr;
    hasItem_ = false;
    if (Node* v = nowChoose_Effect.Get()) v->SetActive(true);
    isUsing = true;
    isOtherObjEffect = false;
}

void ATEffect::SetUnUseState() {
    isUsing = false;
    obj_Target = nullptr;
    item = nullptr;
    hasItem_ = false;
    effectObj = nullptr;
    if (Node* v = nowChoose_Effect.Get()) v->SetActive(false);
}

void ATEffect::OnUpdate() {
    if (!isUsing) return;
    // A destroyed target leaves the glow where it is, still reserved.
    Node* target = obj_Target.Get();
    if (!target) return;
    if (Node* v = nowChoose_Effect.Get()) v->SetPosition(target->Position());
    bool release;
    if (isOtherObjEffect) {
        AT_TaskItem* it = item.Get();
        // Without an item only hiding the target releases the glow. With one, the glow also goes
        // when the item is destroyed or its flag turns off.
        release = !target->ActiveSelf() || (hasItem_ && (!it || !it->isShowTipsEffect));
    } else {
        EffectObj* obj = effectObj.Get();
        release = !obj || !obj->isShowEffect;
    }
    if (release) SetUnUseState();
}

QV_COMPONENT(ATEffect);
