#include "cities/HB/ATBaseMananger_HB.h"

#include "engine/content/ComponentTypes.h"

void ATBaseMananger_HB::Describe(engine::Fields<ATBaseMananger_HB>& f) {
    f.Base<ATBaseMananger>();
}

void ATBaseMananger_HB::InitTask() {
    ATBaseMananger::InitTask();
}

QV_COMPONENT(ATBaseMananger_HB);
