// A content catalog, as read from the shipped copy, the download cache or
// the content server.
#include <string>

#include "engine/content/Catalog.h"
#include "engine/content/ContentHash.h"
#include "engine/json/JsonValue.h"
#include "fuzz/support/FuzzSupport.h"

using engine::Catalog;
using engine::JsonValue;

namespace {

void CheckCatalog(const Catalog& c) {
    for (const auto& [key, e] : c.Entries()) {
        FUZZ_CHECK(e.key == key, "an entry under another key");
        FUZZ_CHECK(Catalog::IsSafePath(e.path), "an entry's path leaves the content folder");
        FUZZ_CHECK(c.FindByPath(e.path) == &e, "an entry not found by its path");
        for (const auto& d : e.deps) FUZZ_CHECK(c.Find(d), "a dependency names nothing");
    }
    for (const auto& [label, keys] : c.Labels()) {
        for (const auto& k : keys) FUZZ_CHECK(c.Find(k), "a label names nothing");
        FUZZ_CHECK(c.Resolve(label).has_value(), "a label does not resolve");
    }

    // What reads writes back the same.
    const std::string text = c.ToText();
    engine::CatalogParseResult again = Catalog::Parse(text);
    FUZZ_CHECK(again.catalog, "a written catalog does not read: " + again.error);
    FUZZ_CHECK(again.problems.empty(), "a written catalog has problems: " + again.problems[0]);
    FUZZ_CHECK(again.catalog->ToText() == text, "the catalog changed on the way back");
}

// A snapshot gives back the catalog and the refusals it was taken of.
void CheckSnapshot(const engine::CatalogParseResult& r, std::string_view text) {
    const std::string hash = engine::Sha256Hex(text);
    bool damaged = true;
    auto back = Catalog::FromSnapshot(r.catalog->Snapshot(hash, r.problems), hash, damaged);
    FUZZ_CHECK(back && back->catalog && !damaged, "a snapshot does not read back");
    FUZZ_CHECK(back->catalog->ToText() == r.catalog->ToText(), "a snapshot changed the catalog");
    FUZZ_CHECK(back->problems == r.problems, "a snapshot changed the refusals");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = qvfuzz::Text(data, size);
    engine::CatalogParseResult r = Catalog::Parse(text);
    FUZZ_CHECK(r.catalog.has_value() == r.error.empty(), "a refusal must say why, and only that");
    if (r.catalog) {
        CheckCatalog(*r.catalog);
        CheckSnapshot(r, text);
    }

    // Almost every changed byte breaks the version (a SHA-256 of the rest),
    // so the entries are also read from the document with its version put
    // right, as the catalog tool would seal it.
    engine::JsonResult<JsonValue> doc = JsonValue::Parse(text);
    if (!doc || !doc.value.IsObject()) return 0;
    JsonValue rest = doc.value;
    rest.Erase("version");
    doc.value.Set("version", engine::Sha256Hex(rest.Dump()));
    // Sealed from the tree, the version holds whatever the text's white
    // space and escapes.
    const std::string sealedText = doc.value.Dump();
    engine::CatalogParseResult sealed = Catalog::Parse(sealedText);
    FUZZ_CHECK(sealed.error.find("does not match its version") == std::string::npos,
               "a sealed catalog does not match its version");
    if (sealed.catalog) {
        CheckCatalog(*sealed.catalog);
        CheckSnapshot(sealed, sealedText);
    }
    return 0;
}
