/*
 * Keeps the new-player guide's progress as independent saved flags and offers one call that marks
 * the introductions as given. True means a step is done, even for flags whose names read like a
 * question about a first visit. Nothing here sets a flag back to false.
 */
#pragma once

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// The new-player guide's flags (save member "NewGuideDataAsset"), all false
// in a new save.
class NewGuideDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<NewGuideDataAsset>& f);

    // Every introduction marked as given, as the skip offer does; the
    // tutorial's flags and the theater introduction's running flag stay.
    void SkipAll() {
        // Records the skip itself, so it can be told apart from a player who went through each
        // introduction. The flags below are set one by one, so a newly added introduction needs
        // its own line here or it will still count as pending after a skip.
        isSkipedNewGuide = true;
        isIntroduceDelegation = true;
        isIntroduceDelegationUnlock = true;
        isIntroduceTheater = true;
        isIntroduceTheaterUnlock = true;
        isFirstSeeVideo_Special = true;
        isIntroduceDaigou = true;
        isGetBox = true;
        isFirstEnterHall = true;
        isSecondEnterHall = true;
        isThirdEnterHall = true;
        isFirstEnterWareHourse = true;
        isEnterDHFirst = true;
        isEnterDHFirst_guide1 = true;
        isEnterDHFirst_guide2 = true;
        isShowBlackScreen = true;
        isEnterDHSecond = true;
        isEnterDHThird = true;
        isEnterDHThird_SJ_Succ = true;
        isEnterDHThird_SJ_End = true;
        isBagFull = true;
    }

    // A new flag needs a default here and a Field line in Describe; without the latter it is
    // neither saved nor restored.
    bool isFirstEnterHall = false;
    bool isSecondEnterHall = false;
    bool isThirdEnterHall = false;
    bool isFirstEnterWareHourse = false;
    bool isIntroduceDaigou = false;
    bool isGetBox = false;
    bool isFirstSeeVideo_Special = false;
    bool isFirstEnterNewScene = false;
    bool isEnterDHFirst = false;
    bool isEnterDHFirst_guide1 = false;
    bool isEnterDHFirst_guide2 = false;
    bool isShowBlackScreen = false;
    bool isEnterDHSecond = false;
    bool isEnterDHThird = false;
    bool isEnterDHThird_SJ_Succ = false;
    bool isEnterDHThird_SJ_End = false;
    bool isBagFull = false;
    bool isCompleteNewGuideBase1 = false;
    bool isCompleteNewGuideBase2 = false;
    bool isIntroduceDelegationUnlock = false;
    bool isIntroduceDelegation = false;
    // SkipAll leaves this as it is, so a skip during the theater introduction does not clear it.
    bool _isIn_IntroduceTheaterUnlock = false;
    bool isIntroduceTheaterUnlock = false;
    bool isIntroduceTheater = false;
    bool isSkipedNewGuide = false;
};
