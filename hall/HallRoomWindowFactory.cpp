/*
 * Builds a window from its template, moves it under its layer's container and stretches it to
 * fill. On failure Create logs, returns null and leaves cached untouched.
 */
#include "hall/HallRoomWindowFactory.h"

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"

// Makes a new window on each call: cached is written but not read, so a caller that wants to reuse
// a window must check it first.
HallWindowBase* HallRoomWindowFactory::Create(const std::string& pref,
                                              engine::Handle<HallWindowBase>& cached) {
    if (pref.empty()) {
        engine::Log::Error("HallRoomWindowFactory: 没有设置窗口模板");
        return nullptr;
    }
    engine::Node* obj = engine::SceneFile::Instantiate(pref, GetNode());
    if (!obj) {
        engine::Log::Error("HallRoomWindowFactory: 无法创建窗口 " + pref);
        return nullptr;
    }
    auto* window = obj->GetComponent<HallWindowBase>();
    if (!window) {
        engine::Log::Error("HallRoomWindowFactory: " + pref + " 上没有窗口组件");
        engine::Destroy(obj);
        return nullptr;
    }
    SetWindowLayer(obj->GetComponent<engine::UiRect>(), window);
    cached = window;
    return window;
}

void HallRoomWindowFactory::SetWindowLayer(engine::UiRect* rect, HallWindowBase* window) {
    if (!window) return;
    engine::Node* node = window->GetNode();
    const auto layer = static_cast<size_t>(window->_layer);
    // A negative layer turns into a huge size_t and fails this bounds check just like one past the
    // end; the window then stays under its present parent.
    engine::UiRect* container = layer < _windowLayers.size() ? _windowLayers[layer].Get() : nullptr;
    if (container)
        node->SetParent(container->GetNode(), false);
    else
        engine::Log::Error("HallRoomWindowFactory: 没有窗口层 " + std::to_string(layer));
    if (rect) {
        // Anchors on the parent's corners with zero offsets make the window match its parent's
        // size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetAnchoredPosition3D({0, 0, 0});
    }
    node->SetLocalScale({1, 1, 1});
}

QV_COMPONENT(HallRoomWindowFactory);
