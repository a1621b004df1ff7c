#pragma once

#include <string>

#include "engine/json/Fields.h"
#include "guide/NewGuideTypes.h"

// One authored step of a nav.
struct NewGuideNavData {
    static void Describe(engine::Fields<NewGuideNavData>& f);

    float delayTime = 0;                                 // seconds after the step's own actions
    std::string contentStr;                              // empty: no text box
    float newGuideContentPos = 0;                        // text box end height, × canvas height
    GuideNavNodeName nodeName = GuideNavNodeName::None;  // None: a word step
    bool isTouch = false;                                // only a tap on the target ends the step
    NewGuideFingerPos fingerPos = NewGuideFingerPos::Top;
    bool isHideYuan = false;
    bool isNeedShowScaleFinger = false;
    bool isNeedShowNarrowFinger = false;
    bool isShowNextGuide = true;
    bool isNeedShowPhoneMessage = false;
    bool isShowBlackScreen = false;
    int iconIdx = 0;
};
