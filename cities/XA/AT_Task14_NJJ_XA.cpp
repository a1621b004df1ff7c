/*
 * Only supplies data to the counted-request base: text range, an amount and item per ingredient,
 * and the name fragments.
 */
#include "cities/XA/AT_Task14_NJJ_XA.h"

#include "engine/content/ComponentTypes.h"

void AT_Task14_NJJ_XA::Describe(engine::Fields<AT_Task14_NJJ_XA>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_Task14_NJJ_XA::AT_Task14_NJJ_XA()
    : AT_CountedRequestTask(2818, 2821, {1, 1, 1, 1}, {0, 1, 2, 3},
                            {"做泡馍还差馍", "、羊肉", "、粉丝", "和木耳"}) {}

QV_COMPONENT(AT_Task14_NJJ_XA);
