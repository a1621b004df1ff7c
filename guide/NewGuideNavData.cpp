/*
 * Binds every authored member of a step to the key it has in content, so a key must stay as it is
 * even when its member is renamed, or authored values no longer reach it.
 */
#include "guide/NewGuideNavData.h"

void NewGuideNavData::Describe(engine::Fields<NewGuideNavData>& f) {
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
