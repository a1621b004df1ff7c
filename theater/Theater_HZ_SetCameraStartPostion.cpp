/*
 * Registers the start position and the camera node as content fields, which SetCameraStartPostion
 * reads when it is called.
 */
#include "theater/Theater_HZ_SetCameraStartPostion.h"

#include "engine/content/ComponentTypes.h"

void Theater_HZ_SetCameraStartPostion::Describe(
    engine::Fields<Theater_HZ_SetCameraStartPostion>& f) {
    f.Field("_startPostion", &Theater_HZ_SetCameraStartPostion::_startPostion);
    f.Field("_camera", &Theater_HZ_SetCameraStartPostion::_camera);
}

QV_COMPONENT(Theater_HZ_SetCameraStartPostion);
