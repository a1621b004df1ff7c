#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class AT_TaskItem;
class EffectObj;

// A hint glow for an ordinary scene element: it follows a task item (or a
// marked object) while the hint applies and releases itself when the target
// is hidden, found or switched off. Handed out by ATShowEffectMgr.
//
// Template layout (a scene object; this component on its root):
//   one child per EffectType value (Deafult, White, Red, Green, DarkRed),
//   referenced in order by `effects`; the variant shown is moved onto the target.
class ATEffect : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ATEffect>& f);

    // Every variant starts hidden.
    void OnCreate() override;
    void OnUpdate() override;

    // Follows `target` (for `item`, which may be none).
    void SetUseState(engine::Node* target, AT_TaskItem* item);
    // Follows the marked object while it wants a glow.
    void SetUseState(EffectObj* obj);
    void SetUnUseState();

    bool GetIsUsing() const { return isUsing; }

    // ---- fields, in declaration order -------------------------------------------
    engine::Handle<engine::Node> obj_Target;
    engine::Handle<AT_TaskItem> item;
    engine::Handle<EffectObj> effectObj;
    engine::Handle<engine::Node> nowChoose_Effect;
    std::vector<engine::Handle<engine::Node>> effects;  // by EffectType value
    bool isUsing = false;
    bool isOtherObjEffect = false;  // following a plain target, not an EffectObj

private:
    void ChooseVariant();
    bool hasItem_ = false;  // an item was given: its hint flag decides
};
