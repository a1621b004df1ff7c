/*
 * Sets up the inherited list through constructor arguments: texts 804 to 808 match the five
 * pieces, four goods and the closing stop.
 */
#include "cities/YCL/AT_issueTask_HAY_YCL.h"

#include "engine/content/ComponentTypes.h"

void AT_issueTask_HAY_YCL::Describe(engine::Fields<AT_issueTask_HAY_YCL>& f) {
    f.Base<AT_IssueTask_LCY_YCL>();
}

AT_issueTask_HAY_YCL::AT_issueTask_HAY_YCL()
    : AT_IssueTask_LCY_YCL(804, 808, 4, {"我要买玉凉席", "、玉座垫", "、玉枕", "、玉拖鞋", "。"}) {}

QV_COMPONENT(AT_issueTask_HAY_YCL);
