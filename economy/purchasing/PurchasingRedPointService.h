#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/RedPointServiceBase.h"

// The purchasing desk's dot: a purchase to receive, or a city idle.
class PurchasingRedPointService : public RedPointServiceBase {
public:
    static void Describe(engine::Fields<PurchasingRedPointService>& f);

    bool CheckPoint() override;
};
