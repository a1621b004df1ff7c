/*
 * Keeps typed settings in a map and moves them to and from one JSON file. The constructor loads
 * the file once; from then on getters and setters touch only the map, and changes reach the disk
 * when Save is called. The type of a value survives the trip through its JSON form, so Save and
 * Load must agree on how each type is written.
 */
#include "engine/io/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Returns the pointer by reference so that Instance can fill it and ResetInstance can empty it.
std::unique_ptr<Preferences>& InstanceSlot() {
    static std::unique_ptr<Preferences> instance;
    return instance;
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder, FileSystem& fs)
    : file_(std::move(folder) / kFileName), fs_(fs) {
    // Load uses both file_ and fs_, so it runs in the body, after they are set.
    Load();
}

Preferences& Preferences::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<Preferences>(DataFolder::Get(), FileSystem::Default());
    return *slot;
}

void Preferences::ResetInstance() {
    // Destroys the store, so references obtained from Instance() earlier must not be used after
    // this.
    InstanceSlot().reset();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    // get_if gives null for another type, which makes a mismatch look like a missing key to the
    // getters.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    // Replaces the type along with the value: after SetFloat on the same key, GetInt returns its
    // default.
    values_.insert_or_assign(std::string(key), value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool Preferences::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::Delete(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

// The file is one JSON object; a value's JSON type is its preference type:
// integer for int, number with a fraction or exponent for float, string.
bool Preferences::Save() {
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // JSON has no NaN or infinity; such a value would come back as null.
            if (!std::isfinite(*f)) {
                Log::Warning("preference \"" + key + "\" is not a finite number; not saved");
                continue;
            }
            // Each float fits a double exactly, so Load gets the same value back. A whole number
            // such as 2 is written as 2.0 and therefore still reads as a float.
            doc[key] = static_cast<double>(*f);
        } else {
            doc[key] = std::get<std::string>(value);
        }
    }
    // Invalid UTF-8 in a key or value is replaced rather than failing the save.
    std::string text = doc.dump(-1, ' ', false, json::error_handler_t::replace);
    if (!fs_.Replace(file_, text)) {
        Log::Error("preferences not saved to \"" + file_.string() + "\"");
        return false;
    }
    return true;
}

void Preferences::Load() {
    values_.clear();
    // No file is the normal state before the first Save, so nothing is logged.
    if (!fs_.Exists(file_)) return;
    auto text = fs_.ReadAll(file_);
    if (!text) {
        Log::Warning("preferences unreadable; starting empty");
        return;
    }
    // The last argument turns exceptions off: bad text yields a discarded value, tested next.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("preferences file \"" + file_.string() + "\" is damaged; starting empty");
        return;
    }
    int skipped = 0;
    for (const auto& [key, v] : doc.items()) {
        // Must come before the is_number_integer test, which is also true for unsigned numbers.
        // The parser stores integers without a minus sign as unsigned: 7 is taken here, -7 in the
        // next branch, and 3000000000 exceeds the int maximum of 2147483647 and is skipped.
        if (v.is_number_unsigned()) {
            if (v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                values_.emplace(key, static_cast<int>(v.get<uint64_t>()));
                continue;
            }
        } else if (v.is_number_integer()) {
            int64_t i = v.get<int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
                values_.emplace(key, static_cast<int>(i));
                continue;
            }
        } else if (v.is_number_float()) {
            values_.emplace(key, static_cast<float>(v.get<double>()));
            continue;
        } else if (v.is_string()) {
            values_.emplace(key, v.get<std::string>());
            continue;
        }
        // Reached by integers outside the range of int and by booleans, nulls, arrays and objects.
        // They are not kept in values_, so the next Save writes the file without them.
        ++skipped;
    }
    if (skipped > 0)
        Log::Warning("preferences: " + std::to_string(skipped) + " unreadable entries skipped");
}

}  // namespace engine
