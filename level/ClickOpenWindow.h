#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// A tap on the element hides its window (the node's second child) and
// closes the element's click area for good.
class ClickOpenWindow : public engine::Behaviour {
public:
    void OnStart() override;
    void ClickToOpenWindow();

    engine::Handle<engine::Node> window;
    engine::Handle<ElementContent> elementContent;
};
