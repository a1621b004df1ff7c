#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {

struct CatalogParseResult;

// One content file as the catalog knows it.
struct CatalogEntry {
    std::string key;
    std::string path;  // relative to the content root, '/'-separated, never leaving it
    std::string type;  // "scene", "template", "data", "sprite", "atlas", "audio", "text"
    int64_t size = 0;  // bytes
    std::string hash;  // SHA-256 of the file, lower-case hex
    // Not shipped with the game: only ever loaded from the download cache.
    bool remote = false;
    // Keys whose files this one needs (an atlas's texture).
    std::vector<std::string> deps;
    // Seconds, for audio whose header does not say (Ogg).
    std::optional<double> length;
};

// The catalog: keys to content files, labels grouping keys, and a version
// that is the SHA-256 of everything else in the document, so two catalogs
// with the same version describe the same content. Pure data: safe to build
// and read on any thread, never logs.
//
//   {"format":1,"hashAlgorithm":"sha256","version":"<hex>",
//    "entries":{"DataConfig":{"path":"data/DataConfig.json","type":"data",
//                             "size":120,"hash":"<hex>"}, ...},
//    "labels":{"Local":["DataConfig", ...], ...}}
class Catalog {
public:
    using EntryMap = std::map<std::string, CatalogEntry, std::less<>>;
    using LabelMap = std::map<std::string, std::vector<std::string>, std::less<>>;

    static constexpr int kFormat = 1;
    static constexpr std::string_view kHashAlgorithm = "sha256";

    Catalog() = default;
    Catalog(const Catalog& other);
    Catalog& operator=(const Catalog& other);
    Catalog(Catalog&&) = default;
    Catalog& operator=(Catalog&&) = default;

    static CatalogParseResult Parse(std::string_view text);

    // Deterministic text: entries and labels sorted, one entry per line,
    // with the version computed.
    std::string ToText() const;

    // A relative, '/'-separated path with no empty, "." or ".." part, no
    // backslash and no control character: one that cannot leave its root.
    static bool IsSafePath(std::string_view path);

    const std::string& Version() const { return version_; }
    const EntryMap& Entries() const { return entries_; }
    const LabelMap& Labels() const { return labels_; }
    const CatalogEntry* Find(std::string_view key) const;
    const CatalogEntry* FindByPath(std::string_view path) const;
    bool HasLabel(std::string_view label) const { return labels_.find(label) != labels_.end(); }

    // The entries of a label, or the one entry of a key, with everything
    // they depend on, sorted by key; empty when the name is neither.
    std::optional<std::vector<const CatalogEntry*>> Resolve(std::string_view labelOrKey) const;

    // A binary copy of this catalog and of the refusals its text gave, so
    // that a later start can skip reading that text again: tied to the
    // SHA-256 of the text (`textHash`) and sealed with the SHA-256 of its own
    // bytes.
    std::string Snapshot(std::string_view textHash, const std::vector<std::string>& problems) const;
    // What a snapshot of the text with `textHash` holds. Empty when the
    // snapshot is of another text, or not whole (`damaged` then set): bytes
    // that do not match their seal, or a catalog that Parse would not give.
    static std::optional<CatalogParseResult> FromSnapshot(std::string_view bytes,
                                                          std::string_view textHash, bool& damaged);

    // Building (the catalog tool, tests). Version() is brought up to date by
    // ToText() and Seal().
    void Add(CatalogEntry entry);
    void SetLabel(std::string label, std::vector<std::string> keys);
    void Seal();

private:
    JsonValue ToJson() const;  // without the version
    static std::string VersionOf(const JsonValue& doc);

    std::string version_;
    EntryMap entries_;
    LabelMap labels_;  // keys sorted, unique
    // Path to entry; looked up, never walked in order. The keys view the
    // entries' own paths (map nodes stay put when the catalog moves), so a
    // start does not copy five thousand paths and keys again.
    std::unordered_map<std::string_view, const CatalogEntry*> byPath_;
    void IndexPaths();
};

struct CatalogParseResult {
    std::optional<Catalog> catalog;  // empty when the document is unusable
    std::string error;               // why, when empty
    // Entries, labels and dependencies refused one by one (the rest of
    // the catalog stands), one readable line each, naming the key.
    std::vector<std::string> problems;
};

}  // namespace engine
