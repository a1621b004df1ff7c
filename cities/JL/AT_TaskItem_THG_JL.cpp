/*
 * Registers the court lady's item with the inherited JLVoicedItem fields alone.
 */
#include "cities/JL/AT_TaskItem_THG_JL.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_THG_JL::Describe(engine::Fields<AT_TaskItem_THG_JL>& f) {
    f.Base<JLVoicedItem>();
}

QV_COMPONENT(AT_TaskItem_THG_JL);
