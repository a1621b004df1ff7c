/*
 * Picks a camera size from the screen's width / height: 11 up to the reference aspect, less beyond
 * it.
 */
#include "foundation/touch/CameraFBL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Screen.h"

void CameraFBL::Describe(engine::Fields<CameraFBL>& f) {
    f.Field("isShowShootChat", &CameraFBL::isShowShootChat);
    f.Field("defaultWidth", &CameraFBL::defaultWidth);
    f.Field("defaultHeight", &CameraFBL::defaultHeight);
}

std::tuple<float, float, float> CameraFBL::SetCamera() {
    screenDefaultBiLi = defaultHeight > 0 ? defaultWidth / defaultHeight : 1;
    screenBili =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    float size;
    // The 720 x 1280 default gives 0.5625. Both formulas yield 9 at 0.7, so the size does not jump
    // there.
    if (screenBili <= screenDefaultBiLi)
        size = 11;
    else if (screenBili <= 0.7f)
        size = CameraSize1(screenBili);
    else
        size = CameraSize(screenBili);
    return {size, 5.0f, size};
}

QV_COMPONENT(CameraFBL);
