#include "cities/NMG/AT_IssueTask_MTQ_NMG.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_MTQ_NMG::Describe(engine::Fields<AT_IssueTask_MTQ_NMG>& f) {
    f.Base<AT_CountedRequestTask>();
}

// Items 0 to 4 are the flute, the erhu, the singer, the guzheng and the drummer.
AT_IssueTask_MTQ_NMG::AT_IssueTask_MTQ_NMG()
    : AT_CountedRequestTask(
          420, 424, {1, 1, 1, 1, 1}, {2, 1, 3, 0, 4},
          {"乐队还差几位成员：古筝手", "、二胡手", "、笛子手", "、主唱", "、鼓手"}) {}

int& AT_IssueTask_MTQ_NMG::Counter(int k) {
    switch (k) {
        case 0:
            return gz;
        case 1:
            return eh;
        case 2:
            return dz;
        case 3:
            return zc;
        default:
            return gs;
    }
}

QV_COMPONENT(AT_IssueTask_MTQ_NMG);
