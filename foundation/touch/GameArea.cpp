/*
 * Tests scene points against an authored rectangle.
 */
#include "foundation/touch/GameArea.h"

#include "engine/content/ComponentTypes.h"

void GameArea::Describe(engine::Fields<GameArea>& f) {
    f.Field("boundaryMin", &GameArea::boundaryMin);
    f.Field("boundaryMax", &GameArea::boundaryMax);
    f.Field("isOpenGizmos", &GameArea::isOpenGizmos);
    f.Field("gizmosColor", &GameArea::gizmosColor);
    f.Field("checkAreaOffSetX", &GameArea::checkAreaOffSetX);
    f.Field("checkAreaOffSetY", &GameArea::checkAreaOffSetY);
}

// Edges count as inside and z is ignored. With the default -5..5 and an x offset of 1, x passes
// from -4 to 4.
bool GameArea::IsInArea(engine::Vec3 pos) const {
    return pos.x >= boundaryMin.x + checkAreaOffSetX && pos.x <= boundaryMax.x - checkAreaOffSetX &&
           pos.y >= boundaryMin.y + checkAreaOffSetY && pos.y <= boundaryMax.y - checkAreaOffSetY;
}

QV_COMPONENT(GameArea);
