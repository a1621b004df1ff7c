/*
 * Supplies the mojito request's data: items 2 and 3 share kind 2, and item 6, past the mapping,
 * joins item 5 in kind 4.
 */
#include "cities/TW/AT_Task10_PCMX_TW.h"

#include "engine/content/ComponentTypes.h"

void AT_Task10_PCMX_TW::Describe(engine::Fields<AT_Task10_PCMX_TW>& f) {
    f.Base<AT_ItemListTask_TW>();
}

AT_Task10_PCMX_TW::AT_Task10_PCMX_TW()
    : AT_ItemListTask_TW(1405, 1409, {1, 1, 2, 1, 2}, {0, 1, 2, 2, 3, 4},
                         {"调一杯莫吉托，要朗姆酒", "、甘蔗", "、青柠", "、苏打水", "、薄荷叶"}) {}

QV_COMPONENT(AT_Task10_PCMX_TW);
