/*
 * Answers from the saved records rather than from the rows, so it works without the purchasing
 * window. One Completed city is enough; otherwise IsCityPurchasingCompleted decides, and without a
 * data manager there is no dot.
 */
#include "economy/purchasing/PurchasingRedPointService.h"

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

void PurchasingRedPointService::Describe(engine::Fields<PurchasingRedPointService>& f) {
    f.Base<RedPointServiceBase>();
}

bool PurchasingRedPointService::CheckPoint() {
    DataManager* data = DataManager::Instance();
    if (!data) return false;
    const PurchasingDataAsset& purchasing = data->localSaveStruct.PurchasingDataAsset;
    for (const CityPurchasingData& city : purchasing._cityPurchasingDatas)
        if (city._cityState == PurchasingCityState::Completed) return true;
    return purchasing.IsCityPurchasingCompleted();
}

QV_COMPONENT(PurchasingRedPointService);
