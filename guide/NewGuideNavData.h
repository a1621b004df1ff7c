#pragma once

#include <string>

#include "engine/json/Fields.h"
#include "guide/NewGuideTypes.h"

// One authored step of a nav.
struct NewGuideNavData {
    static void Describe(engine::Fields<NewGuideNavData>& f) {
        using D = NewGuideNavData;
        f.Field("delayTime", &D::delayTime);
        f.Field("contentStr", &D::contentStr);
        f.Field("newGuideContentPos", &D::newGuideContentPos);
        f.Field("nodeName", &D::nodeName);
        f.Field("isTouch", &D::isTouch);
        f.Field("fingerPos", &D::fingerPos);
        f.Field("isHideYuan", &D::isHideYuan);
        f.Field("isNeedShowScaleFinger", &D::isNeedShowScaleFinger);
        f.Field("isNeedShowNarrowFinger", &D::isNeedShowNarrowFinger);
        f.Field("isShowNextGuide", &D::isShowNextGuide);
        f.Field("isNeedShowPhoneMessage", &D::isNeedShowPhoneMessage);
        f.Field("isShowBlackScreen", &D::isShowBlackScreen);
        f.Field("iconIdx", &D::iconIdx);
    }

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
