#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "foundation/pools/PoolCaCheObj.h"

// The pools of a level scene, one per pooled kind, authored on the scene's
// pool manager object.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    static void Describe(engine::Fields<PoolManager>& f) {
        f.Field("chatModel", &PoolManager::chatModel);
        f.Field("ghostModel", &PoolManager::ghostModel);
        f.Field("aTCountShowChatModel", &PoolManager::aTCountShowChatModel);
        f.Field("aTRewardModel", &PoolManager::aTRewardModel);
        f.Field("aTTriggerChatModel", &PoolManager::aTTriggerChatModel);
        f.Field("atFindEffect", &PoolManager::atFindEffect);
        f.Field("atShowNameEffect", &PoolManager::atShowNameEffect);
    }

    engine::Handle<PoolCaCheObj> chatModel;             // NormalChatModel
    engine::Handle<PoolCaCheObj> ghostModel;            // GhostEffectModel
    engine::Handle<PoolCaCheObj> aTCountShowChatModel;  // ATCountShowChatModel
    engine::Handle<PoolCaCheObj> aTRewardModel;         // ATTaskRewardModel
    engine::Handle<PoolCaCheObj> aTTriggerChatModel;    // ATTriggerChatModel
    engine::Handle<PoolCaCheObj> atFindEffect;          // ATFoundEffect
    engine::Handle<PoolCaCheObj> atShowNameEffect;      // ATShowNameModel
};
