/*
 * Registers RecruitmentSatffItem as a component and defines nothing else here.
 */
#include "economy/RecruitmentSatffItem.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(RecruitmentSatffItem);
