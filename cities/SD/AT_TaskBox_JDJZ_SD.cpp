/*
 * Registers the box's place number as a content field on top of ElementContent's.
 */
#include "cities/SD/AT_TaskBox_JDJZ_SD.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskBox_JDJZ_SD::Describe(engine::Fields<AT_TaskBox_JDJZ_SD>& f) {
    f.Base<ElementContent>();
    f.Field("index", &AT_TaskBox_JDJZ_SD::index);
}

QV_COMPONENT(AT_TaskBox_JDJZ_SD);
