/*
 * Feeds the counted-request base its tables: three finds for each of four kinds, with item 7, for
 * example, in kind 2.
 */
#include "cities/HK/AT07_XGSL_HK.h"

#include "engine/content/ComponentTypes.h"

void AT07_XGSL_HK::Describe(engine::Fields<AT07_XGSL_HK>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT07_XGSL_HK::AT07_XGSL_HK()
    : AT_CountedRequestTask(
          kFirstText, kLastText, {3, 3, 3, 3}, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3},
          {"街头小吃摊等着开张，帮我找齐咖喱鱼蛋", "，烧卖", "，牛杂", "，鸡蛋仔"}) {}

QV_COMPONENT(AT07_XGSL_HK);
