/*
 * Supplies the lantern request's data: the mapping covers all nine items, so none needs the
 * fallback to the last kind.
 */
#include "cities/TW/AT_Task12_ZDL_TW.h"

#include "engine/content/ComponentTypes.h"

void AT_Task12_ZDL_TW::Describe(engine::Fields<AT_Task12_ZDL_TW>& f) {
    f.Base<AT_ItemListTask_TW>();
}

AT_Task12_ZDL_TW::AT_Task12_ZDL_TW()
    : AT_ItemListTask_TW(1415, 1417, {4, 4, 1}, {1, 1, 1, 1, 0, 0, 0, 0, 2},
                         {"做灯笼要竹条", "、宣纸", "、毛笔"}) {}

QV_COMPONENT(AT_Task12_ZDL_TW);
