/*
 * Binds the look id and the armature to named content fields; the component only holds data.
 */
#include "economy/recruitment/RecruitmentSatffItem.h"

#include "engine/content/ComponentTypes.h"

void RecruitmentSatffItem::Describe(engine::Fields<RecruitmentSatffItem>& f) {
    f.Field("_staffID", &RecruitmentSatffItem::_staffID);
    f.Field("_armature", &RecruitmentSatffItem::_armature).OrFindBelow();
}

QV_COMPONENT(RecruitmentSatffItem);
