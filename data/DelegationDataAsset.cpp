/*
 * Binds the delegation state to its save keys and attaches the limits that stored values are
 * checked against.
 */
#include "data/DelegationDataAsset.h"

void DelegationDataAsset::Describe(engine::Fields<DelegationDataAsset>& f) {
    using D = DelegationDataAsset;
    f.Field("remainingDelegationTimesToday", &D::remainingDelegationTimesToday, engine::Count());
    f.Field("magnifyingGlassCount", &D::magnifyingGlassCount, engine::Count());
    f.Field("citysGrade", &D::citysGrade, engine::MaxSize(kBoardSize),
            engine::Each(engine::Within(0, 1)));
    f.Field("cityIds", &D::cityIds, engine::MaxSize(kBoardSize),
            engine::Each(engine::Within(0, kLastCityId)));
    // Positions count from 0, so a board of 6 ends at index 5.
    f.Field("delegationItemIndex", &D::delegationItemIndex,
            engine::Within(0, static_cast<int>(kBoardSize) - 1));
    f.Field("clickFlashAllBtnStamp", &D::clickFlashAllBtnStamp);
    f.Field("headSpriteIndex", &D::headSpriteIndex);
    // The lower limit is -1 because that is the member's default.
    f.Field("lastAllDelegationCount", &D::lastAllDelegationCount, engine::AtLeast(-1));
    f.Field("alreadyUnlockDelegationCityID", &D::alreadyUnlockDelegationCityID,
            engine::Each(engine::Within(0, kLastCityId)));
    f.Field("lastFlashRemainingTime", &D::lastFlashRemainingTime);
    // Position i of both lists describes one offer, so changing one list alone would pair grades
    // with the wrong cities.
    f.Parallel(&D::citysGrade, &D::cityIds);
}
