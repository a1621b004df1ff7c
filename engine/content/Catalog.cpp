/*
 * Reads, checks, queries and writes the catalog that maps content keys to files. Parse takes the
 * JSON text, rejects it whole if the version hash does not match, and otherwise drops bad entries
 * with a note in problems. Snapshot and FromSnapshot keep a catalog in binary form, tied to the
 * hash of the text it came from. A catalog can also be built with Add and SetLabel, sealed, and
 * written by ToText. Entries live in an ordered map, and byPath_ points into that map, so whatever
 * changes or copies entries has to keep the index in step.
 */
#include "engine/content/Catalog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>

#include "engine/content/ContentHash.h"

namespace engine {
namespace {

std::string Quoted(std::string_view s) {
    return JsonValue(s).Dump();
}

// One entry as JSON, or a reason to refuse it. Its texts are moved out of
// `v`, which is not read again.
std::optional<CatalogEntry> ReadEntry(const std::string& key, JsonValue& v, std::string& why) {
    if (key.empty()) {
        why = "empty key";
        return std::nullopt;
    }
    if (!v.IsObject()) {
        why = "not an object";
        return std::nullopt;
    }
    CatalogEntry e;
    e.key = key;
    JsonValue* path = v.Find("path");
    if (!path || !path->StringIf()) {
        why = "no path";
        return std::nullopt;
    }
    e.path = std::move(*path->StringIf());
    if (!Catalog::IsSafePath(e.path)) {
        why = "path \"" + e.path + "\" is absolute or leaves the content folder";
        return std::nullopt;
    }
    JsonValue* type = v.Find("type");
    if (!type || !type->StringIf() || type->StringIf()->empty()) {
        why = "no type";
        return std::nullopt;
    }
    e.type = std::move(*type->StringIf());
    const JsonValue* size = v.Find("size");
    if (!size || !size->IsInt() || size->IntOr(-1) < 0) {
        why = "no size in bytes";
        return std::nullopt;
    }
    e.size = size->IntOr(0);
    JsonValue* hash = v.Find("hash");
    if (!hash || !hash->StringIf() || !IsSha256Hex(*hash->StringIf())) {
        why = "no SHA-256 hash";
        return std::nullopt;
    }
    e.hash = std::move(*hash->StringIf());
    if (const JsonValue* remote = v.Find("remote")) {
        if (!remote->IsBool()) {
            why = "\"remote\" is not true or false";
            return std::nullopt;
        }
        e.remote = remote->BoolOr(false);
    }
    if (JsonValue* deps = v.Find("deps")) {
        JsonValue::Array* list = deps->ArrayIf();
        if (!list) {
            why = "\"deps\" is not a list";
            return std::nullopt;
        }
        e.deps.reserve(list->size());
        for (JsonValue& d : *list) {
            if (!d.StringIf()) {
                why = "a dependency is not a key";
                return std::nullopt;
            }
            e.deps.push_back(std::move(*d.StringIf()));
        }
    }
    if (const JsonValue* length = v.Find("length")) {
        double s = length->NumberOr(-1);
        // Written as !(s >= 0) so that NaN, which fails the comparison, is refused along with
        // negatives; isfinite then refuses infinity.
        if (!length->IsNumber() || !(s >= 0) || !std::isfinite(s)) {
            why = "\"length\" is not a number of seconds";
            return std::nullopt;
        }
        e.length = s;
    }
    return e;
}

// Optional members are left out when unset. ToJson and ToText both build entries here, which keeps
// the hashed document and the written text the same.
JsonValue EntryJson(const CatalogEntry& e) {
    JsonValue o = JsonValue::MakeObject();
    o.Set("path", e.path);
    o.Set("type", e.type);
    o.Set("size", e.size);
    o.Set("hash", e.hash);
    if (e.remote) o.Set("remote", true);
    if (!e.deps.empty()) {
        JsonValue deps = JsonValue::MakeArray();
        for (const auto& d : e.deps) deps.Push(d);
        o.Set("deps", std::move(deps));
    }
    if (e.length) o.Set("length", *e.length);
    return o;
}

constexpr std::string_view kSnapshotMagic = "qorvadine catalog snapshot 1\n";
constexpr size_t kHexHash = 64;

// Little-endian fields, texts as a length and their bytes.
class SnapshotWriter {
public:
    void U64(uint64_t v) {
        // Lowest byte first whatever the machine's byte order: 258 becomes 2, 1 and six zeros.
        for (int i = 0; i < 8; ++i) out += static_cast<char>(v >> (8 * i));
    }
    void Text(std::string_view s) {
        U64(s.size());
        out.append(s);
    }
    void Texts(const std::vector<std::string>& list) {
        U64(list.size());
        for (const auto& s : list) Text(s);
    }
    std::string out;
};

// Reads what SnapshotWriter wrote; every read past the end fails, and a
// failed reader stays failed.
class SnapshotReader {
public:
    explicit SnapshotReader(std::string_view in) : in_(in) {}
    bool U64(uint64_t& v) {
        if (in_.size() < 8) return ok_ = false;
        v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t{static_cast<unsigned char>(in_[i])} << (8 * i);
        in_.remove_prefix(8);
        // Returning ok_ rather than true keeps an earlier failure in force even if bytes remain.
        return ok_;
    }
    // Bounds a count before the caller reserves or resizes by it: with 24 bytes left after the
    // count, 4 is refused and 3 passes.
    bool Count(size_t& n) {
        uint64_t v = 0;
        // Every element takes at least eight bytes: a count beyond that is damage.
        if (!U64(v) || v > in_.size() / 8) return ok_ = false;
        n = static_cast<size_t>(v);
        return ok_;
    }
    bool Text(std::string& s) {
        uint64_t n = 0;
        if (!U64(n) || n > in_.size()) return ok_ = false;
        s.assign(in_.substr(0, static_cast<size_t>(n)));
        in_.remove_prefix(static_cast<size_t>(n));
        return ok_;
    }
    bool Texts(std::vector<std::string>& list) {
        size_t n = 0;
        if (!Count(n)) return false;
        list.resize(n);
        for (auto& s : list)
            if (!Text(s)) return false;
        return ok_;
    }
    bool AtEnd() const { return ok_ && in_.empty(); }

private:
    std::string_view in_;
    bool ok_ = true;
};

}  // namespace

// The layout is the magic line, textHash, the payload's SHA-256 and the payload. textHash has to
// be 64 characters long, because FromSnapshot cuts the two hashes at fixed offsets.
std::string Catalog::Snapshot(std::string_view textHash,
                              const std::vector<std::string>& problems) const {
    SnapshotWriter w;
    w.Text(version_);
    w.U64(entries_.size());
    for (const auto& [key, e] : entries_) {
        w.Text(key);
        w.Text(e.path);
        w.Text(e.type);
        w.U64(static_cast<uint64_t>(e.size));
        w.Text(e.hash);
        w.U64(e.remote ? 1 : 0);
        w.Texts(e.deps);
        uint64_t length = 0;
        // Stores the double's bits rather than decimal text, so the length comes back exactly; the
        // flag written before it tells a length of 0 from none.
        if (e.length) std::memcpy(&length, &*e.length, sizeof length);
        w.U64(e.length ? 1 : 0);
        w.U64(length);
    }
    w.U64(labels_.size());
    for (const auto& [label, keys] : labels_) {
        w.Text(label);
        w.Texts(keys);
    }
    w.Texts(problems);
    std::string out(kSnapshotMagic);
    out.append(textHash);
    out += Sha256Hex(w.out);
    out += w.out;
    return out;
}

// Null means the caller gets no catalog; damaged tells why. It stays false when the snapshot was
// simply made from another text, and is set for a wrong magic, a payload that fails its hash, or
// contents that break a rule below.
std::optional<CatalogParseResult> Catalog::FromSnapshot(std::string_view bytes,
                                                        std::string_view textHash, bool& damaged) {
    damaged = false;
    const size_t head = kSnapshotMagic.size() + 2 * kHexHash;
    if (bytes.size() < head || bytes.substr(0, kSnapshotMagic.size()) != kSnapshotMagic) {
        damaged = true;
        return std::nullopt;
    }
    if (bytes.substr(kSnapshotMagic.size(), kHexHash) != textHash) return std::nullopt;
    const std::string_view payload = bytes.substr(head);
    if (bytes.substr(kSnapshotMagic.size() + kHexHash, kHexHash) != Sha256Hex(payload)) {
        damaged = true;
        return std::nullopt;
    }
    // Sealed, but still held to what Parse guarantees of a catalog.
    CatalogParseResult out;
    Catalog c;
    SnapshotReader r(payload);
    size_t entries = 0;
    bool ok = r.Text(c.version_) && IsSha256Hex(c.version_) && r.Count(entries);
    c.byPath_.reserve(entries);
    for (size_t i = 0; ok && i < entries; ++i) {
        CatalogEntry e;
        uint64_t size = 0, remote = 0, hasLength = 0, length = 0;
        ok = r.Text(e.key) && r.Text(e.path) && r.Text(e.type) && r.U64(size) && r.Text(e.hash) &&
             r.U64(remote) && r.Texts(e.deps) && r.U64(hasLength) && r.U64(length);
        e.size = static_cast<int64_t>(size);
        e.remote = remote != 0;
        if (hasLength) {
            double seconds = 0;
            std::memcpy(&seconds, &length, sizeof seconds);
            e.length = seconds;
        }
        // Keys must rise strictly, as the ordered map wrote them. That rules out duplicates and
        // makes the end the right hint for the insertion below.
        ok = ok && !e.key.empty() && IsSafePath(e.path) && !e.type.empty() && e.size >= 0 &&
             IsSha256Hex(e.hash) && remote <= 1 && hasLength <= 1 &&
             (c.entries_.empty() || c.entries_.rbegin()->first < e.key);
        if (!ok) break;
        // Copied because e is moved away in the same call.
        std::string key = e.key;
        const CatalogEntry& placed =
            c.entries_.emplace_hint(c.entries_.end(), std::move(key), std::move(e))->second;
        // A path shared by two keys fails the whole snapshot, where Parse would refuse just the
        // second entry.
        ok = c.byPath_.try_emplace(placed.path, &placed).second;
    }
    // Checked after the loop, since an entry may depend on a key that sorts after it.
    for (const auto& [key, e] : c.entries_)
        for (const auto& d : e.deps) ok = ok && c.entries_.count(d) > 0;
    size_t labels = 0;
    ok = ok && r.Count(labels);
    for (size_t i = 0; ok && i < labels; ++i) {
        std::string label;
        std::vector<std::string> keys;
        // Labels have to be in the form SetLabel leaves them: sorted, without repeats.
        ok = r.Text(label) && r.Texts(keys) && !c.labels_.count(label) &&
             std::is_sorted(keys.begin(), keys.end()) &&
             std::adjacent_find(keys.begin(), keys.end()) == keys.end();
        for (const auto& k : keys) ok = ok && c.entries_.count(k) > 0;
        if (ok) c.labels_.emplace(std::move(label), std::move(keys));
    }
    ok = ok && r.Texts(out.problems) && r.AtEnd();
    if (!ok) {
        damaged = true;
        return std::nullopt;
    }
    // Moving the map keeps its nodes in place, so the pointers in byPath_ stay valid.
    out.catalog = std::move(c);
    return out;
}

// Accepts relative paths with forward slashes and non-empty parts: "a/b.png" passes, while "/a",
// "a//b" and "a/../b" do not.
bool Catalog::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path) {
        // Without the cast, bytes of non-ASCII names could be negative and be taken for control
        // characters.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\') return false;
    }
    size_t start = 0;
    // The bound includes size() so that a trailing slash is seen: for "a/" start becomes 2, the
    // last part is empty and the path is refused. For "a/b" start ends at 4 and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // "C:" would be a drive on some systems; no content name needs a colon first.
        if (start == 0 && part.size() >= 2 && part[1] == ':') return false;
        start = end + 1;
    }
    return true;
}

// The version cannot cover itself, so that member is skipped. Hashing the compact form makes
// whitespace in the file irrelevant, while a change in member order or in a value gives another
// version.
std::string Catalog::VersionOf(const JsonValue& doc) {
    const JsonValue::Object* members = doc.ObjectIf();
    if (!members) return Sha256Hex(doc.Dump());
    // The compact text of the document without its "version" member, as
    // Dump writes an object, without copying the document first.
    std::string text = "{";
    for (const auto& [key, value] : *members) {
        if (key == "version") continue;
        if (text.size() > 1) text += ',';
        JsonValue(key).DumpTo(text);
        text += ':';
        value.DumpTo(text);
    }
    text += '}';
    return Sha256Hex(text);
}

// Failures up to the entries check fill error and return without a catalog; from there on a fault
// costs just the part it is in and is noted in problems.
CatalogParseResult Catalog::Parse(std::string_view text) {
    CatalogParseResult out;
    JsonResult<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed) {
        out.error = "catalog is not JSON: " + parsed.error;
        return out;
    }
    JsonValue& doc = parsed.value;
    if (!doc.IsObject()) {
        out.error = "catalog is not a JSON object";
        return out;
    }
    const JsonValue* format = doc.Find("format");
    if (!format || format->IntOr(0) != kFormat) {
        out.error = "catalog format is not " + std::to_string(kFormat);
        return out;
    }
    const JsonValue* algorithm = doc.Find("hashAlgorithm");
    if (!algorithm || !algorithm->StringIf() || *algorithm->StringIf() != kHashAlgorithm) {
        out.error = "catalog hash algorithm is not sha256";
        return out;
    }
    const JsonValue* version = doc.Find("version");
    if (!version || !version->StringIf() || !IsSha256Hex(*version->StringIf())) {
        out.error = "catalog has no version";
        return out;
    }
    // Has to come before the entries are read: ReadEntry moves strings out of doc, and the hash
    // needs them whole.
    if (VersionOf(doc) != *version->StringIf()) {
        out.error = "catalog does not match its version (damaged or edited by hand)";
        return out;
    }
    JsonValue* entries = doc.Find("entries");
    if (!entries || !entries->IsObject()) {
        out.error = "catalog has no entries";
        return out;
    }

    Catalog c;
    c.version_ = *version->StringIf();
    c.byPath_.reserve(entries->Size());
    for (auto& [key, value] : *entries->ObjectIf()) {
        std::string why;
        std::optional<CatalogEntry> e = ReadEntry(key, value, why);
        if (!e) {
            out.problems.push_back("catalog entry \"" + key + "\" refused: " + why);
            continue;
        }
        if (c.byPath_.count(e->path)) {
            out.problems.push_back("catalog entry \"" + key + "\" refused: path \"" + e->path +
                                   "\" belongs to another key");
            continue;
        }
        // Written catalogs list their keys in order: each lands at the end.
        const CatalogEntry& placed =
            c.entries_.emplace_hint(c.entries_.end(), std::move(key), std::move(*e))->second;
        c.byPath_.emplace(placed.path, &placed);
    }
    // Runs once the entries are in, so their order in the file does not matter. A dependency on an
    // entry refused above is unknown here and is dropped as well.
    for (auto& entry : c.entries_) {
        // Named, not a structured binding: clang 14 cannot capture those.
        const std::string& key = entry.first;
        std::erase_if(entry.second.deps, [&](const std::string& d) {
            if (c.entries_.count(d)) return false;
            out.problems.push_back("catalog entry \"" + key + "\": unknown dependency \"" + d +
                                   "\" ignored");
            return true;
        });
    }
    if (const JsonValue* labels = doc.Find("labels")) {
        if (!labels->IsObject()) {
            out.problems.push_back("catalog labels are not an object; none used");
        } else {
            for (const auto& [label, keys] : *labels->ObjectIf()) {
                const JsonValue::Array* list = keys.ArrayIf();
                if (!list) {
                    out.problems.push_back("catalog label \"" + label + "\" is not a list");
                    continue;
                }
                std::vector<std::string> found;
                for (const JsonValue& k : *list) {
                    const std::string* s = k.StringIf();
                    if (s && c.entries_.count(*s)) {
                        found.push_back(*s);
                        continue;
                    }
                    out.problems.push_back("catalog label \"" + label + "\": unknown key \"" +
                                           (s ? *s : k.Dump()) + "\" ignored");
                }
                // A label whose keys were all dropped is still set, with an empty list; Resolve
                // then returns an empty result for it rather than null.
                c.SetLabel(label, std::move(found));
            }
        }
    }
    out.catalog = std::move(c);
    return out;
}

const CatalogEntry* Catalog::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const CatalogEntry* Catalog::FindByPath(std::string_view path) const {
    auto it = byPath_.find(path);
    return it == byPath_.end() ? nullptr : it->second;
}

// Copying byPath_ would leave pointers into the other catalog's entries, so the index is rebuilt
// from this one's.
Catalog::Catalog(const Catalog& other)
    : version_(other.version_), entries_(other.entries_), labels_(other.labels_) {
    IndexPaths();
}

Catalog& Catalog::operator=(const Catalog& other) {
    if (this != &other) {
        version_ = other.version_;
        entries_ = other.entries_;
        labels_ = other.labels_;
        IndexPaths();
    }
    return *this;
}

// The pointers stay good while entries are added, since map nodes do not move.
void Catalog::IndexPaths() {
    byPath_.clear();
    byPath_.reserve(entries_.size());
    for (const auto& [key, e] : entries_) byPath_.emplace(e.path, &e);
}

// A label wins over a key of the same name. The result holds the starting keys and what they
// depend on, directly or through others, once each and in key order; null means the name is
// neither.
std::optional<std::vector<const CatalogEntry*>> Catalog::Resolve(
    std::string_view labelOrKey) const {
    std::vector<std::string> start;
    if (auto it = labels_.find(labelOrKey); it != labels_.end())
        start = it->second;
    else if (Find(labelOrKey))
        start.emplace_back(labelOrKey);
    else
        return std::nullopt;
    std::set<std::string> seen;
    std::vector<std::string> todo = std::move(start);
    while (!todo.empty()) {
        std::string key = std::move(todo.back());
        todo.pop_back();
        const CatalogEntry* e = Find(key);
        // The seen test also ends cycles: if a needs b and b needs a, a is taken, then b, and the
        // second a is skipped. Unknown keys are passed over, as Add does not check dependencies.
        if (!e || !seen.insert(key).second) continue;
        for (const auto& d : e->deps) todo.push_back(d);
    }
    std::vector<const CatalogEntry*> out;
    for (const auto& key : seen) out.push_back(Find(key));
    return out;
}

// Adds an entry or replaces the one with the same key. version_ is left as it was, so Seal has to
// follow the last change.
void Catalog::Add(CatalogEntry entry) {
    std::string key = entry.key;
    // Done first, while the old path can still be read; the assignment below overwrites it.
    if (auto old = entries_.find(key); old != entries_.end()) byPath_.erase(old->second.path);
    CatalogEntry& placed = entries_[key];
    placed = std::move(entry);
    // Another key's path now names this entry, as a path had one key.
    byPath_.insert_or_assign(placed.path, &placed);
}

// Replaces the label's former list. Keys are not checked against the entries, but the sorted,
// unique form is what FromSnapshot demands.
void Catalog::SetLabel(std::string label, std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    labels_[std::move(label)] = std::move(keys);
}

// Leaves out "version": Seal and ToText hash this document to get it.
JsonValue Catalog::ToJson() const {
    JsonValue doc = JsonValue::MakeObject();
    doc.Set("format", kFormat);
    doc.Set("hashAlgorithm", kHashAlgorithm);
    JsonValue entries = JsonValue::MakeObject();
    for (const auto& [key, e] : entries_) entries.Set(key, EntryJson(e));
    doc.Set("entries", std::move(entries));
    JsonValue labels = JsonValue::MakeObject();
    for (const auto& [label, keys] : labels_) {
        JsonValue list = JsonValue::MakeArray();
        for (const auto& k : keys) list.Push(k);
        labels.Set(label, std::move(list));
    }
    doc.Set("labels", std::move(labels));
    return doc;
}

// Snapshot writes version_ as it stands, so a built catalog is sealed first; ToText works out the
// version itself.
void Catalog::Seal() {
    version_ = VersionOf(ToJson());
}

std::string Catalog::ToText() const {
    // The version covers the document in this member order; Parse checks
    // it against whatever order a file has, so both agree.
    const std::string version = VersionOf(ToJson());
    // Written by hand to put one entry or label on a line. Members must keep ToJson's order, or
    // the version computed above would not match what Parse works out from the text; line breaks
    // do not count.
    std::string out = "{\"format\":" + std::to_string(kFormat) +
                      ",\"hashAlgorithm\":" + Quoted(kHashAlgorithm) +
                      ",\"version\":" + Quoted(version) + ",\n\"entries\":{";
    bool first = true;
    for (const auto& [key, e] : entries_) {
        out += first ? "\n" : ",\n";
        first = false;
        out += Quoted(key) + ":" + EntryJson(e).Dump();
    }
    out += "\n},\n\"labels\":{";
    first = true;
    for (const auto& [label, keys] : labels_) {
        out += first ? "\n" : ",\n";
        first = false;
        JsonValue list = JsonValue::MakeArray();
        for (const auto& k : keys) list.Push(k);
        out += Quoted(label) + ":" + list.Dump();
    }
    out += "\n}}\n";
    return out;
}

}  // namespace engine
