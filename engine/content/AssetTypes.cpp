/*
 * Keeps asset factories in two maps, one by content key and one by catalog type, where registering
 * a name again replaces its factory.
 */
#include "engine/content/AssetTypes.h"

namespace engine {

void AssetTypes::RegisterType(std::string type, AssetFactory factory) {
    byType_[std::move(type)] = std::move(factory);
}

void AssetTypes::RegisterKey(std::string key, AssetFactory factory) {
    byKey_[std::move(key)] = std::move(factory);
}

const AssetFactory* AssetTypes::Find(std::string_view key, std::string_view type) const {
    // An empty function counts as not registered, so the search falls through to the type.
    if (auto it = byKey_.find(std::string(key)); it != byKey_.end() && it->second)
        return &it->second;
    if (auto it = byType_.find(std::string(type)); it != byType_.end() && it->second)
        return &it->second;
    return nullptr;
}

}  // namespace engine
