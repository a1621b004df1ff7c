// JsonValue::Parse lives apart from the rest of JsonValue because it is the
// one source that needs nlohmann/json, which is slow to compile.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 512;
// Below this many members a linear scan for duplicate keys is cheaper than hashing.
constexpr size_t kHashFrom = 16;

// Builds a JsonValue straight from the parser's events, so there is no
// intermediate nlohmann document, and refuses duplicate keys, which
// nlohmann's own DOM would silently overwrite.
class Builder {
public:
    using json = nlohmann::json;

    bool null() { return Add(JsonValue()); }
    bool boolean(bool b) { return Add(JsonValue(b)); }
    bool number_integer(json::number_integer_t i) {
        return Add(JsonValue(static_cast<int64_t>(i)));
    }
    bool number_unsigned(json::number_unsigned_t u) {
        return Add(JsonValue(static_cast<uint64_t>(u)));
    }
    bool number_float(json::number_float_t d, const json::string_t&) { return Add(JsonValue(d)); }
    bool string(json::string_t& s) { return Add(JsonValue(std::move(s))); }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(JsonValue::MakeObject()); }
    bool start_array(std::size_t) { return Open(JsonValue::MakeArray()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(json::string_t& k) {
        Level& level = open_.back();
        JsonValue::Object& members = *level.value->ObjectIf();
        if (IsDuplicate(level, members, k)) {
            constexpr size_t kShown = 64;
            std::string shown = k.size() > kShown ? k.substr(0, kShown) + "..." : k;
            return Fail("duplicate key \"" + shown + "\" in an object");
        }
        key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        // Drop nlohmann's "[json.exception.parse_error.101] " tag.
        std::string what = ex.what();
        size_t tag = what.find("] ");
        return Fail(tag == std::string::npos ? what : what.substr(tag + 2));
    }

    JsonValue& Root() { return root_; }
    const std::string& Error() const { return error_; }

private:
    struct Level {
        JsonValue* value;
        std::unordered_set<size_t> hashes;  // of member keys, once the object is large
    };

    bool IsDuplicate(Level& level, const JsonValue::Object& members, const std::string& k) {
        if (members.size() < kHashFrom) {
            for (const auto& m : members) {
                if (m.first == k) return true;
            }
            return false;
        }
        std::hash<std::string> hash;
        if (level.hashes.empty()) {
            for (const auto& m : members) level.hashes.insert(hash(m.first));
        }
        if (!level.hashes.insert(hash(k)).second) {
            // Same hash: confirm, as different keys may collide.
            for (const auto& m : members) {
                if (m.first == k) return true;
            }
        }
        return false;
    }

    // Places a finished value where the parser is: the root, the next array
    // element or the member named by the last key.
    JsonValue* Place(JsonValue v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        JsonValue* top = open_.back().value;
        if (JsonValue::Array* a = top->ArrayIf()) {
            a->push_back(std::move(v));
            return &a->back();
        }
        JsonValue::Object& o = *top->ObjectIf();
        o.emplace_back(std::move(key_), std::move(v));
        return &o.back().second;
    }

    bool Add(JsonValue v) {
        Place(std::move(v));
        return true;
    }

    bool Open(JsonValue container) {
        if (open_.size() >= kMaxDepth) {
            return Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        // The pointer stays valid: only the innermost open container grows,
        // and this one is innermost until it closes.
        open_.push_back(Level{Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    JsonValue root_;
    std::vector<Level> open_;
    std::string key_;
    std::string error_;
};

}  // namespace

JsonResult<JsonValue> JsonValue::Parse(std::string_view text) {
    JsonResult<JsonValue> result;
    try {
        Builder builder;
        bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
        if (ok && builder.Error().empty()) {
            result.ok = true;
            result.value = std::move(builder.Root());
        } else {
            result.error = builder.Error().empty() ? "malformed JSON" : builder.Error();
        }
    } catch (const std::exception& ex) {
        // The SAX path reports through parse_error; this only guards against
        // anything else (memory) escaping the engine.
        result = {};
        result.error = std::string("JSON parse failed: ") + ex.what();
    }
    return result;
}

}  // namespace engine
