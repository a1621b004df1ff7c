/*
 * Hands the stage sizes, the text number and the line for the break to the staged base, which does
 * the rest.
 */
#include "cities/NX/AT_IssueTask_HLPY_NX.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_HLPY_NX::Describe(engine::Fields<AT_IssueTask_HLPY_NX>& f) {
    f.Base<AT_StagedFindTask_NX>();
}

AT_IssueTask_HLPY_NX::AT_IssueTask_HLPY_NX()
    : AT_StagedFindTask_NX(
          {2, 5}, kText, {"然后发现准备好的藏宝图也不见了！有些藏宝图是撕碎的，找的时候要注意下"}) {
}

QV_COMPONENT(AT_IssueTask_HLPY_NX);
