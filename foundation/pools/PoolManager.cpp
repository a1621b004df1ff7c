/*
 * Lists the manager's pool handles as named fields, so that a scene can say which pool serves
 * which kind. Nothing here creates or checks a pool, so a handle may be empty.
 */
#include "foundation/pools/PoolManager.h"

#include "engine/content/ComponentTypes.h"

void PoolManager::Describe(engine::Fields<PoolManager>& f) {
    f.Field("chatModel", &PoolManager::chatModel);
    f.Field("ghostModel", &PoolManager::ghostModel);
    f.Field("aTCountShowChatModel", &PoolManager::aTCountShowChatModel);
    f.Field("aTRewardModel", &PoolManager::aTRewardModel);
    f.Field("aTTriggerChatModel", &PoolManager::aTTriggerChatModel);
    f.Field("atFindEffect", &PoolManager::atFindEffect);
    f.Field("atShowNameEffect", &PoolManager::atShowNameEffect);
}

QV_COMPONENT(PoolManager);
