/*
 * Binds the guide's flags to their JSON keys, one plain boolean each. The keys are written in the
 * order listed here and matched by name when read, so a flag missing from the text keeps its
 * default of false and that step counts as not yet given.
 */
#include "data/NewGuideDataAsset.h"

void NewGuideDataAsset::Describe(engine::Fields<NewGuideDataAsset>& f) {
    using G = NewGuideDataAsset;
    f.Field("isFirstEnterHall", &G::isFirstEnterHall);
    f.Field("isSecondEnterHall", &G::isSecondEnterHall);
    f.Field("isThirdEnterHall", &G::isThirdEnterHall);
    f.Field("isFirstEnterWareHourse", &G::isFirstEnterWareHourse);
    f.Field("isIntroduceDaigou", &G::isIntroduceDaigou);
    f.Field("isGetBox", &G::isGetBox);
    f.Field("isFirstSeeVideo_Special", &G::isFirstSeeVideo_Special);
    // Not set by SkipAll, so its saved value survives a skip.
    f.Field("isFirstEnterNewScene", &G::isFirstEnterNewScene);
    f.Field("isEnterDHFirst", &G::isEnterDHFirst);
    f.Field("isEnterDHFirst_guide1", &G::isEnterDHFirst_guide1);
    f.Field("isEnterDHFirst_guide2", &G::isEnterDHFirst_guide2);
    f.Field("isShowBlackScreen", &G::isShowBlackScreen);
    f.Field("isEnterDHSecond", &G::isEnterDHSecond);
    f.Field("isEnterDHThird", &G::isEnterDHThird);
    f.Field("isEnterDHThird_SJ_Succ", &G::isEnterDHThird_SJ_Succ);
    f.Field("isEnterDHThird_SJ_End", &G::isEnterDHThird_SJ_End);
    f.Field("isBagFull", &G::isBagFull);
    // This flag and the next record the tutorial itself; SkipAll leaves both as they were.
    f.Field("isCompleteNewGuideBase1", &G::isCompleteNewGuideBase1);
    f.Field("isCompleteNewGuideBase2", &G::isCompleteNewGuideBase2);
    f.Field("isIntroduceDelegationUnlock", &G::isIntroduceDelegationUnlock);
    f.Field("isIntroduceDelegation", &G::isIntroduceDelegation);
    // Saved like the others although it marks an introduction in progress, not one already given.
    f.Field("_isIn_IntroduceTheaterUnlock", &G::_isIn_IntroduceTheaterUnlock);
    f.Field("isIntroduceTheaterUnlock", &G::isIntroduceTheaterUnlock);
    f.Field("isIntroduceTheater", &G::isIntroduceTheater);
    f.Field("isSkipedNewGuide", &G::isSkipedNewGuide);
}
