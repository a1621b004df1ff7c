#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace detail {
// The instance, or null after "{owner}: 没有设置{what}模板" / "无法创建{what} {key}".
engine::Node* SpawnTemplateNode(std::string_view owner, const std::string& key,
                                engine::Node* parent, std::string_view what);
void LogMissingComponent(std::string_view owner, const std::string& key, std::string_view what);
}  // namespace detail

// A new instance of the template `key` under `parent` and its component T:
// the game's way of making a window or a tile from content. Null after an
// error line naming `owner` when the key is empty, the template is missing,
// or it carries no T (that instance is destroyed again).
template <class T>
T* SpawnTemplate(std::string_view owner, const std::string& key, engine::Node* parent,
                 std::string_view what) {
    engine::Node* obj = detail::SpawnTemplateNode(owner, key, parent, what);
    if (!obj) return nullptr;
    T* component = obj->GetComponent<T>();
    if (!component) {
        detail::LogMissingComponent(owner, key, what);
        engine::Destroy(obj);
    }
    return component;
}
