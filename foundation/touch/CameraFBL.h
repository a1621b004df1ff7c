#pragma once

#include <tuple>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// Fits the scene camera's zoom range to the screen's aspect ratio, so the
// visible width stays about the same on narrow and wide phones.
class CameraFBL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CameraFBL>& f);

    bool isShowShootChat = false;
    float defaultWidth = 720;
    float defaultHeight = 1280;
    float screenDefaultBiLi = 1;  // reference aspect, width / height
    float screenBili = 1;         // the screen's aspect

    // (start size, closest zoom, widest zoom): the camera starts at its
    // widest and can zoom in to 5.
    std::tuple<float, float, float> SetCamera();
    static float CameraSize(float ratio) { return 16 - 10 * ratio; }
    static float CameraSize1(float ratio) { return 19.5f - 15 * ratio; }
};
