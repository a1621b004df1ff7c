// Rebuilds <content>/catalog.json and catalog.hash from the content folder.
// Run by the build whenever a content file changes; writes only when the
// result differs, so an unchanged folder leaves both files untouched.

#include <cstdio>
#include <string>

#include "engine/content/CatalogBuilder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    engine::CatalogBuildResult result = engine::CatalogBuilder::Build(root);
    for (const auto& w : result.warnings) std::fprintf(stderr, "catalog: warning: %s\n", w.c_str());
    for (const auto& e : result.errors) std::fprintf(stderr, "catalog: error: %s\n", e.c_str());
    if (!result.catalog) return 1;
    bool changed = false;
    std::string why;
    if (!engine::CatalogBuilder::Write(root, *result.catalog, changed, why)) {
        std::fprintf(stderr, "catalog: error: cannot write: %s\n", why.c_str());
        return 1;
    }
    if (changed)
        std::printf("catalog: %zu entries, version %.12s\n", result.catalog->Entries().size(),
                    result.catalog->Version().c_str());
    return 0;
}
