#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "level/chat/ATEffect.h"
#include "level/chat/ATTopEffect.h"

class AT_TaskItem;
class EffectObj;

// Keeps the level's hint glows in two growing lists, ordinary and top-layer.
// The first entry of each list is the template copied when all are in use;
// glows are reused, never destroyed.
//
// Template layout (a scene object; this component on its root): the authored
// glows as children, referenced by `effects` and `topEffect`.
class ATShowEffectMgr : public MonoSingleton<ATShowEffectMgr> {
public:
    static void Describe(engine::Fields<ATShowEffectMgr>& f);

    void OnStart() override;

    // Releases every glow of both lists.
    void Init();
    void SetEffect(engine::Node* target, AT_TaskItem* item);
    void SetEffect(EffectObj* obj);
    void SetTopEffect(engine::Node* target);
    void SetTopEffect(EffectObj* obj);
    // The first free glow, released once more; a new copy of the first one
    // when all are in use. Null, logged, when the list has no template.
    ATEffect* GetEffect();
    ATTopEffect* GetTopEffect();

    std::vector<engine::Handle<ATEffect>> effects;
    std::vector<engine::Handle<ATTopEffect>> topEffect;
};
