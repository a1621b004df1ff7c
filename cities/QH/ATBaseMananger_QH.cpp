#include "cities/QH/ATBaseMananger_QH.h"

#include "engine/content/ComponentTypes.h"

void ATBaseMananger_QH::Describe(engine::Fields<ATBaseMananger_QH>& f) {
    f.Base<ATBaseMananger>();
}

void ATBaseMananger_QH::InitTask() {
    ATBaseMananger::InitTask();
}

QV_COMPONENT(ATBaseMananger_QH);
