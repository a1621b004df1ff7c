#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Catalog.h"

namespace engine {

struct CatalogBuildResult {
    std::optional<Catalog> catalog;  // empty when there were errors
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Builds the catalog of a content folder (the catalog tool; tests). Every
// file becomes an entry keyed by its name without extension, typed by its
// extension and, for .json, its top folder:
//   scenes/*.json "scene", templates/*.json "template", atlases/*.json
//   "atlas", other .json "data", .png "sprite", .wav/.ogg "audio", .txt "text".
// Not catalogued: catalog.json, catalog.hash and labels.json at the top,
// resources/ (built-in templates loaded by path), hidden files. Labels come
// from the authored labels.json:
//   {"labels": {"Local": ["data/", "scenes/loading.json"], "SY": ["SY"]},
//    "remote": ["SY"]}
// where an item ending in '/' takes a folder, any other a path or a key;
// entries of a "remote" label are not shipped with the game. The result
// depends only on the folder's content, never on file times or order.
class CatalogBuilder {
public:
    using Path = std::filesystem::path;

    static CatalogBuildResult Build(const Path& contentRoot);
    // Writes catalog.json and catalog.hash (the version, which the content
    // server serves for update checks) when their text differs. False, with
    // `why`, when a write failed.
    static bool Write(const Path& contentRoot, const Catalog& catalog, bool& changed,
                      std::string& why);
    // The catalog type of a content path; empty for files that are not content.
    static std::string TypeFor(std::string_view path);
};

}  // namespace engine
