#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "foundation/pools/PoolCaCheObj.h"

// The pools of a level scene, one per pooled kind, authored on the scene's
// pool manager object.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    static void Describe(engine::Fields<PoolManager>& f);

    engine::Handle<PoolCaCheObj> chatModel;             // NormalChatModel
    engine::Handle<PoolCaCheObj> ghostModel;            // GhostEffectModel
    engine::Handle<PoolCaCheObj> aTCountShowChatModel;  // ATCountShowChatModel
    engine::Handle<PoolCaCheObj> aTRewardModel;         // ATTaskRewardModel
    engine::Handle<PoolCaCheObj> aTTriggerChatModel;    // ATTriggerChatModel
    engine::Handle<PoolCaCheObj> atFindEffect;          // ATFoundEffect
    engine::Handle<PoolCaCheObj> atShowNameEffect;      // ATShowNameModel
};
