/*
 * Sets up a counted request with two counters.
 */
#include "cities/HHL/AT_14_HHL.h"

#include "engine/content/ComponentTypes.h"

void AT_14_HHL::Describe(engine::Fields<AT_14_HHL>& f) {
    f.Base<AT_CountedRequestTask>();
}

// The second list maps each item to its counter: item 6 holds 1, so it counts towards the two
// sticks.
AT_14_HHL::AT_14_HHL()
    : AT_CountedRequestTask(kFirstText, kLastText, {6, 2}, {0, 0, 0, 0, 0, 0, 1, 1},
                            {"编钟演奏马上就要开始了，可是剩下的木槌", "和木棒", "却找不着了"}) {}

QV_COMPONENT(AT_14_HHL);
