#include "cities/LS/AT_Issue_SheXiang.h"

#include <vector>

#include "engine/content/ComponentTypes.h"

namespace {

// Items 0 to 4 count for the first kind, the others (up to a list far
// longer than any scene's) for the second.
std::vector<int> ItemCounters() {
    std::vector<int> out(32, 1);
    for (int i = 0; i < 5; ++i) out[i] = 0;
    return out;
}

}  // namespace

void AT_Issue_SheXiang::Describe(engine::Fields<AT_Issue_SheXiang>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_Issue_SheXiang::AT_Issue_SheXiang()
    : AT_CountedRequestTask(
          1701, 1702, {5, 3}, ItemCounters(),
          {"麝香是很名贵的药材，马麝和林麝在这这儿能找到，别伤害它们。马麝", "、林麝"}) {}

QV_COMPONENT(AT_Issue_SheXiang);
