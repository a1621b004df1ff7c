#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// A tap pushes `cloud` aside by moveDistance and brings it back 3 s later;
// the element answers taps again once the cloud is home.
class ClickToMove : public engine::Behaviour {
public:
    static constexpr float kReturnDelay = 3;

    static void Describe(engine::Fields<ClickToMove>& f);

    void OnStart() override;
    void ClickCloud();

    engine::Handle<ElementContent> elementContent;
    engine::Handle<engine::Node> cloud;
    float moveTime = 0;
    float moveDistance = 0;
};
