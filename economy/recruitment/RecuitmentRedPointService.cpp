/*
 * Lights the dot from saved data alone: the recruitment record decides whether the pool is full,
 * and a null DataManager short-circuits to false.
 */
#include "economy/recruitment/RecuitmentRedPointService.h"

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

void RecuitmentRedPointService::Describe(engine::Fields<RecuitmentRedPointService>& f) {
    f.Base<RedPointServiceBase>();
}

bool RecuitmentRedPointService::CheckPoint() {
    const DataManager* data = DataManager::Instance();
    return data && data->localSaveStruct.RecuitmentDataAssetNew.FaceTestIsFull();
}

QV_COMPONENT(RecuitmentRedPointService);
