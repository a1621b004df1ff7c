#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"

// The drag hint over the purchasing pages. It follows nothing yet: its
// scroll handler is empty.
class PurchasingDragTips : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PurchasingDragTips>& f);

    engine::Handle<engine::ScrollView> _ScrollRect;
    engine::Handle<engine::Node> _tipsObj;
};
