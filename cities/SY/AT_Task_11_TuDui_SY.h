#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// A mound of the bone-digging task: its top "顶" is tapped to dig it, and
// disappears once dug.
class AT_Task_11_TuDui_SY : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Task_11_TuDui_SY>& f);

    void OnCreate() override;
    void HideDong();
    void SetClickCallBack(std::function<void(AT_Task_11_TuDui_SY*)> callback) {
        clickCallBack = std::move(callback);
    }

    std::function<void(AT_Task_11_TuDui_SY*)> clickCallBack;
    engine::Handle<engine::Node> top;  // "顶"
    engine::Handle<::ElementContent> topContent;
};
