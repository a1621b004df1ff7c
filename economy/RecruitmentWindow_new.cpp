/*
 * Registers the recruitment window as a component, with no behaviour added here.
 */
#include "economy/RecruitmentWindow_new.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(RecruitmentWindow_new);
