/*
 * Holds the part of SpawnTemplate that does not depend on the component type: creating the
 * instance and writing the error lines.
 */
#include "foundation/TemplateSpawn.h"

#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

namespace detail {

engine::Node* SpawnTemplateNode(std::string_view owner, const std::string& key,
                                engine::Node* parent, std::string_view what) {
    const std::string head = std::string(owner) + ": ";
    // Tested first, so an unset key gets its own message instead of looking like a template that
    // failed to instantiate.
    if (key.empty()) {
        engine::Log::Error(head + "没有设置" + std::string(what) + "模板");
        return nullptr;
    }
    engine::Node* obj = engine::SceneFile::Instantiate(key, parent);
    if (!obj) engine::Log::Error(head + "无法创建" + std::string(what) + " " + key);
    return obj;
}

void LogMissingComponent(std::string_view owner, const std::string& key, std::string_view what) {
    engine::Log::Error(std::string(owner) + ": " + key + " 上没有" + std::string(what) + "组件");
}

}  // namespace detail
