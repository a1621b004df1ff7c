/*
 * Turns a content folder into a catalog and writes that catalog back into the folder as two small
 * files. Build lists and sorts the files, makes one entry per accepted file, then adds atlas
 * dependencies, and last applies labels and the remote flag, which spreads along those
 * dependencies. Problems are gathered in one result as the steps go, so a single run can report
 * many of them, and one error is enough to withhold the catalog. Write is a separate step that
 * takes a finished catalog.
 */
#include "engine/content/CatalogBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentHash.h"
#include "engine/content/MediaInfo.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

// Takes a path relative to the content root. The three file names match only at the top, so
// data/labels.json is still catalogued.
bool Skipped(const std::string& rel) {
    static const std::set<std::string> kTopFiles = {"catalog.json", "catalog.hash", "labels.json"};
    if (kTopFiles.count(rel) || rel.starts_with("resources/")) return true;
    // Notes for authors, not content.
    if (rel.ends_with(".md")) return true;
    // Tests the first character of every path part, so a hidden folder hides what is in it: for
    // "data/.cache/x.json" the slash at 4 moves start to 5, where the '.' is found.
    size_t start = 0;
    for (;;) {
        if (rel[start] == '.') return true;
        size_t slash = rel.find('/', start);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // Left-overs of an interrupted atomic write.
    return rel.find(".part-") != std::string::npos;
}

// Must run after AddAtlasDeps, because the remote flag is passed on through deps. Entries are
// changed by adding an altered copy under the same key.
void ApplyLabels(const CatalogBuilder::Path& root, Catalog& catalog, CatalogBuildResult& out) {
    std::string why;
    auto text = ContentFiles::Read(root / "labels.json", why);
    // A folder without labels.json still builds, since this is a warning and not an error.
    if (!text) {
        out.warnings.push_back("no labels.json; the catalog has no labels");
        return;
    }
    JsonResult<JsonValue> doc = JsonValue::Parse(*text);
    if (!doc || !doc.value.IsObject()) {
        out.errors.push_back("labels.json is not a JSON object" +
                             (doc ? std::string() : ": " + doc.error));
        return;
    }
    for (const auto& [k, v] : *doc.value.ObjectIf())
        if (k != "labels" && k != "remote")
            out.warnings.push_back("labels.json: unknown key \"" + k + "\" ignored");
    std::map<std::string, std::vector<std::string>> labels;
    if (const JsonValue* l = doc.value.Find("labels")) {
        if (!l->IsObject()) {
            out.errors.push_back("labels.json: \"labels\" is not an object");
            return;
        }
        for (const auto& [label, items] : *l->ObjectIf()) {
            const JsonValue::Array* list = items.ArrayIf();
            if (label.empty() || !list) {
                out.errors.push_back("labels.json: label \"" + label + "\" is not a list");
                continue;
            }
            // Creates the label even when its list is empty, so "remote" may still name it. A key
            // can land here twice, for instance through a folder and its own path.
            std::vector<std::string>& keys = labels[label];
            for (const JsonValue& item : *list) {
                const std::string* s = item.StringIf();
                // The count before the item tells afterwards whether it matched anything. A folder
                // with no entries, an unknown name and a non-string item all end in the same
                // error.
                size_t before = keys.size();
                if (s && s->ends_with('/')) {
                    for (const auto& [key, e] : catalog.Entries())
                        if (e.path.starts_with(*s)) keys.push_back(key);
                } else if (s) {
                    // A path is tried before a key: "scenes/loading.json" is found as a path,
                    // while "SY" matches no path and is then looked up as a key.
                    if (const CatalogEntry* e = catalog.FindByPath(*s))
                        keys.push_back(e->key);
                    else if (catalog.Find(*s))
                        keys.push_back(*s);
                }
                if (keys.size() == before)
                    out.errors.push_back("labels.json: \"" + (s ? *s : item.Dump()) +
                                         "\" of label \"" + label + "\" matches no content");
            }
        }
    }
    std::set<std::string> remoteLabels;
    if (const JsonValue* r = doc.value.Find("remote")) {
        const JsonValue::Array* list = r->ArrayIf();
        if (!list) {
            out.errors.push_back("labels.json: \"remote\" is not a list");
            return;
        }
        for (const JsonValue& item : *list) {
            const std::string* s = item.StringIf();
            if (!s || !labels.count(*s)) {
                out.errors.push_back("labels.json: remote label \"" + (s ? *s : item.Dump()) +
                                     "\" is not a label");
                continue;
            }
            remoteLabels.insert(*s);
        }
    }
    // What a remote entry depends on is not shipped either.
    std::vector<std::string> todo;
    // Reads the key lists, so it has to come before the loop that moves them into the catalog.
    for (const auto& label : remoteLabels)
        todo.insert(todo.end(), labels[label].begin(), labels[label].end());
    // A work list that follows deps to any depth. With an atlas in a remote label, the atlas is
    // marked first, then its texture is pushed and marked in turn. The remote flag doubles as the
    // visited mark, so shared or circular dependencies are handled once and the loop ends.
    while (!todo.empty()) {
        CatalogEntry e = *catalog.Find(todo.back());
        todo.pop_back();
        if (e.remote) continue;
        e.remote = true;
        // Must precede the Add below, which moves e and its deps away.
        todo.insert(todo.end(), e.deps.begin(), e.deps.end());
        catalog.Add(std::move(e));
    }
    for (auto& [label, keys] : labels) catalog.SetLabel(label, std::move(keys));
}

void AddAtlasDeps(Catalog& catalog, const CatalogBuilder::Path& root, CatalogBuildResult& out) {
    // Changed entries are collected here and added after the loop, so the map is not modified
    // while it is being walked.
    std::vector<CatalogEntry> updated;
    for (const auto& [key, e] : catalog.Entries()) {
        if (e.type != "atlas") continue;
        std::string why;
        auto text = ContentFiles::Read(root / e.path, why);
        // An unreadable atlas is parsed as empty text and so ends in the "names no texture" error
        // below.
        JsonResult<JsonValue> doc = JsonValue::Parse(text.value_or(""));
        const JsonValue* tex = doc ? doc.value.Find("texture") : nullptr;
        if (!tex || !tex->StringIf()) {
            out.errors.push_back("atlas \"" + e.path + "\" names no texture");
            continue;
        }
        // The texture is named relative to the atlas's own folder and resolved as text, without
        // touching the disk: "../sprites/ui.png" in "atlases/ui.json" gives "sprites/ui.png". One
        // ".." more would leave "../sprites/ui.png", which IsSafePath refuses.
        std::string texPath = (std::filesystem::path(e.path).parent_path() / *tex->StringIf())
                                  .lexically_normal()
                                  .generic_string();
        const CatalogEntry* t =
            Catalog::IsSafePath(texPath) ? catalog.FindByPath(texPath) : nullptr;
        if (!t || t->type != "sprite") {
            out.errors.push_back("atlas \"" + e.path + "\": texture \"" + *tex->StringIf() +
                                 "\" is not a PNG of the content folder");
            continue;
        }
        CatalogEntry withDep = e;
        withDep.deps = {t->key};
        updated.push_back(std::move(withDep));
    }
    for (auto& e : updated) catalog.Add(std::move(e));
}

}  // namespace

// The extension is compared without regard to case, the top folder exactly: "scenes/a/b.JSON" is a
// scene, "Scenes/b.json" is data.
std::string CatalogBuilder::TypeFor(std::string_view path) {
    std::filesystem::path p(path);
    std::string ext = LowerAscii(p.extension().string());
    if (ext == ".json") {
        std::string top(path.substr(0, path.find('/')));
        // Without a '/', find gives npos and substr returns the whole path, so a .json file at the
        // root is data whatever its name.
        if (top == path) return "data";
        if (top == "scenes") return "scene";
        if (top == "templates") return "template";
        if (top == "atlases") return "atlas";
        return "data";
    }
    if (ext == ".png") return "sprite";
    if (ext == ".wav" || ext == ".ogg") return "audio";
    if (ext == ".txt") return "text";
    return {};
}

CatalogBuildResult CatalogBuilder::Build(const Path& contentRoot) {
    CatalogBuildResult out;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentRoot, ec)) {
        out.errors.push_back("\"" + contentRoot.string() + "\" is not a folder");
        return out;
    }
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        files.push_back(it->path().lexically_relative(contentRoot).generic_string());
    }
    // A walk that broke off leaves a partial list; recording an error keeps it from becoming a
    // catalog.
    if (ec) out.errors.push_back("cannot list \"" + contentRoot.string() + "\": " + ec.message());
    // Directory order is unspecified. Sorting fixes which of two clashing files is met first, and
    // the order of the messages.
    std::sort(files.begin(), files.end());

    Catalog catalog;
    std::map<std::string, std::string> keyPaths;
    for (const std::string& rel : files) {
        if (Skipped(rel)) continue;
        std::string type = TypeFor(rel);
        if (type.empty()) {
            out.warnings.push_back("\"" + rel + "\" is not a known kind of content; skipped");
            continue;
        }
        if (!Catalog::IsSafePath(rel)) {
            out.errors.push_back("\"" + rel + "\": the name cannot be catalogued");
            continue;
        }
        std::string key = std::filesystem::path(rel).stem().string();
        // Keys ignore both folder and extension, so "atlases/ui.json" and "sprites/ui.png" clash
        // on "ui". The first file in sorted order keeps the key.
        if (auto [it, fresh] = keyPaths.emplace(key, rel); !fresh) {
            out.errors.push_back("key \"" + key + "\" is used by both \"" + it->second +
                                 "\" and \"" + rel + "\"; rename one");
            continue;
        }
        std::string why;
        auto bytes = ContentFiles::Read(contentRoot / rel, why);
        if (!bytes) {
            out.errors.push_back("cannot read \"" + rel + "\": " + why);
            continue;
        }
        CatalogEntry e;
        e.key = key;
        e.path = rel;
        e.type = type;
        // Size and hash come from the same bytes in memory, so they describe one state of the
        // file.
        e.size = static_cast<int64_t>(bytes->size());
        e.hash = Sha256Hex(*bytes);
        if (LowerAscii(std::filesystem::path(rel).extension().string()) == ".ogg") {
            if (auto ogg = ReadOggVorbisInfo(*bytes))
                e.length = ogg->seconds;
            else
                out.warnings.push_back("\"" + rel + "\" is not Ogg Vorbis; its length is unknown");
        }
        catalog.Add(std::move(e));
    }
    AddAtlasDeps(catalog, contentRoot, out);
    ApplyLabels(contentRoot, catalog, out);
    if (!out.errors.empty()) return out;
    // Comes after the last change to entries and labels, as Write takes the text of catalog.hash
    // from Version().
    catalog.Seal();
    out.catalog = std::move(catalog);
    return out;
}

// `changed` can be true even when the result is false: the first file may have been written before
// the second failed.
bool CatalogBuilder::Write(const Path& contentRoot, const Catalog& catalog, bool& changed,
                           std::string& why) {
    changed = false;
    const std::pair<std::string, std::string> files[] = {
        {"catalog.json", catalog.ToText()},
        {"catalog.hash", catalog.Version() + "\n"},
    };
    // catalog.json goes first; if it cannot be written, catalog.hash keeps its old text.
    for (const auto& [name, text] : files) {
        std::string readWhy;
        // A file that could not be read compares unequal to any text, so a missing one is written.
        if (ContentFiles::Read(contentRoot / name, readWhy) == text) continue;
        if (!ContentFiles::WriteAtomic(contentRoot / name, text, why)) {
            why = name + ": " + why;
            return false;
        }
        changed = true;
    }
    return true;
}

}  // namespace engine
