#include "foundation/touch/GameArea.h"

#include "engine/content/ComponentTypes.h"

bool GameArea::IsInArea(engine::Vec3 pos) const {
    return pos.x >= boundaryMin.x + checkAreaOffSetX && pos.x <= boundaryMax.x - checkAreaOffSetX &&
           pos.y >= boundaryMin.y + checkAreaOffSetY && pos.y <= boundaryMax.y - checkAreaOffSetY;
}

QV_COMPONENT(GameArea);
