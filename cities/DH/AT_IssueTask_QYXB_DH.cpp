/*
 * Adds only its registration here; the base class reaches count_ele through Counter.
 */
#include "cities/DH/AT_IssueTask_QYXB_DH.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_QYXB_DH::Describe(engine::Fields<AT_IssueTask_QYXB_DH>& f) {
    f.Base<AT_CountedRequestTask>();
}

QV_COMPONENT(AT_IssueTask_QYXB_DH);
