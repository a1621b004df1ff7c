#include "cities/HKPB/AT_Issue_CLXP_HKPB.h"

#include "engine/content/ComponentTypes.h"

void AT_Issue_CLXP_HKPB::Describe(engine::Fields<AT_Issue_CLXP_HKPB>& f) {
    f.Base<AT_CountedRequestTask>();
}

// The line's counts in order: sunglasses, hat, sunscreen, parasol, fan;
// item i raises the count at place i of the second list.
AT_Issue_CLXP_HKPB::AT_Issue_CLXP_HKPB()
    : AT_CountedRequestTask(kFirstText, kLastText, {1, 1, 1, 1, 1}, {4, 3, 0, 2, 1},
                            {"天太热了，给美女找点避暑和防晒的东西来吧！墨镜", "，帽子", "，防晒霜",
                             "，太阳伞", "，扇子"}) {}

int& AT_Issue_CLXP_HKPB::Counter(int k) {
    switch (k) {
        case 0:
            return mj;
        case 1:
            return mz;
        case 2:
            return fss;
        case 3:
            return tys;
        default:
            return sz;
    }
}

QV_COMPONENT(AT_Issue_CLXP_HKPB);
