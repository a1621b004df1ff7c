#pragma once

#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/FieldCodec.h"
#include "engine/json/FieldIO.h"
#include "engine/json/JsonValue.h"

// An authored dictionary keyed by int. In content it is a JSON object whose
// keys are the decimal ids ({"10000": "..."}), written in ascending id order.
template <class V>
class IntKeyDictionary {
public:
    using Map = std::map<int, V>;

    // nullptr when the id is absent.
    const V* Find(int key) const {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    V* Find(int key) {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    void Set(int key, V value) { items_[key] = std::move(value); }
    size_t Count() const { return items_.size(); }
    const Map& Items() const { return items_; }

private:
    template <class>
    friend struct engine::FieldCodec;
    Map items_;
};

// Dynamic texts and chat lines by number.
using IntStringDictionary = IntKeyDictionary<std::string>;

namespace engine {

template <class V>
struct FieldCodec<IntKeyDictionary<V>> {
    static JsonValue Write(const IntKeyDictionary<V>& d, FieldIO& io) {
        JsonValue::Object o;
        o.reserve(d.items_.size());
        for (const auto& [key, value] : d.items_) {
            std::string name = std::to_string(key);
            io.PushKey(name);
            JsonValue v = FieldCodec<V>::Write(value, io);
            io.Pop();
            o.emplace_back(std::move(name), std::move(v));
        }
        return JsonValue(std::move(o));
    }

    // A key that is not a decimal int is logged and skipped; a value that
    // does not read is logged and left default, like a list element.
    static bool Read(const JsonValue& in, IntKeyDictionary<V>& out, FieldIO& io) {
        const JsonValue::Object* o = in.ObjectIf();
        if (!o) return io.Mismatch(in, "object");
        typename IntKeyDictionary<V>::Map result;
        for (const auto& [key, value] : *o) {
            io.PushKey(key);
            int id = 0;
            const char* end = key.data() + key.size();
            auto [ptr, ec] = std::from_chars(key.data(), end, id);
            if (key.empty() || ec != std::errc() || ptr != end) {
                io.Warn("key is not an int id; skipped");
            } else if (!FieldCodec<V>::Read(value, result[id], io)) {
                io.ReportFailedValue();
            }
            io.Pop();
        }
        out.items_ = std::move(result);
        return true;
    }
};

}  // namespace engine
