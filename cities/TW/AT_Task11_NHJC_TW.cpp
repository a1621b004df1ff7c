/*
 * Supplies the motorbike request's data: seven mapping entries serve eight items, so item 7 falls
 * to kind 4 along with item 6.
 */
#include "cities/TW/AT_Task11_NHJC_TW.h"

#include "engine/content/ComponentTypes.h"

void AT_Task11_NHJC_TW::Describe(engine::Fields<AT_Task11_NHJC_TW>& f) {
    f.Base<AT_ItemListTask_TW>();
}

AT_Task11_NHJC_TW::AT_Task11_NHJC_TW()
    : AT_ItemListTask_TW(1410, 1414, {1, 2, 2, 1, 2}, {0, 1, 1, 2, 2, 3, 4},
                         {"摩托车坏了，要扳手", "、螺丝", "、后视镜", "、机油", "、轮胎"}) {}

QV_COMPONENT(AT_Task11_NHJC_TW);
