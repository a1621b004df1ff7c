#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Catalog.h"
#include "engine/core/Log.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"

namespace engine {

// A file an asset is made from: its key, its content path and its bytes.
struct AssetFile {
    std::string key;
    std::string path;
    std::string bytes;
};

// What a factory gets to turn a key's file into an asset: the entry, the
// file's verified bytes, the parsed document for .json files, and the
// verified bytes of the files it depends on.
struct AssetSource {
    const CatalogEntry& entry;
    const std::string& bytes;
    // Set for .json files. Read once, by this factory call: a factory that
    // keeps the document moves it out rather than copying it.
    JsonValue* json = nullptr;
    const std::vector<AssetFile>* deps = nullptr;

    const AssetFile* Dependency(std::string_view path) const {
        if (deps)
            for (const AssetFile& f : *deps)
                if (f.path == path) return &f;
        return nullptr;
    }
};

// Turns a source into an asset on the main thread; null (after a log line
// naming the key) when the file cannot be read as that kind.
using AssetFactory = std::function<std::shared_ptr<Asset>(const AssetSource&)>;

// How keys become objects. A factory registered for a key wins over the one
// for the entry's catalog type; the built-in types are registered by the
// content system.
class AssetTypes {
public:
    void RegisterType(std::string type, AssetFactory factory);
    void RegisterKey(std::string key, AssetFactory factory);

    // A data asset: the key's JSON read into a described record T (an Asset
    // with a Describe) through the field declarations.
    template <class T>
    void RegisterRecord(std::string key) {
        static_assert(std::is_base_of_v<Asset, T>, "T must derive from engine::Asset");
        static_assert(DescribedRecord<T>, "T has no Describe(Fields<T>&)");
        RegisterKey(std::move(key), [](const AssetSource& src) -> std::shared_ptr<Asset> {
            if (!src.json) {
                Log::Error("content \"" + src.entry.key + "\" is not a JSON document");
                return nullptr;
            }
            auto record = std::make_shared<T>();
            JsonStatus st = FromJsonValue(*src.json, *record);
            if (!st) {
                Log::Error("content \"" + src.entry.key + "\" cannot be read: " + st.error);
                return nullptr;
            }
            return record;
        });
    }

    // The key's factory, else the type's; null when neither is known.
    const AssetFactory* Find(std::string_view key, std::string_view type) const;

private:
    std::unordered_map<std::string, AssetFactory> byType_;
    std::unordered_map<std::string, AssetFactory> byKey_;
};

}  // namespace engine
