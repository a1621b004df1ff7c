/*
 * Registers the speaking base's fields, which derived items take over through
 * f.Base<SpeakingItem_TJ>().
 */
#include "cities/TJ/SpeakingItem_TJ.h"

void SpeakingItem_TJ::Describe(engine::Fields<SpeakingItem_TJ>& f) {
    f.Base<AT_TaskItem_Speaking>();
}
