#pragma once

#include <string>
#include <string_view>

#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"

// The one entry point of the saved records' JSON form: compact text, keys in
// declaration order, enumerations as integers; reading matches keys by name
// in any order, keeps the default for a missing key and ignores an
// undeclared one.
class JsonConversion {
public:
    template <class T>
    static std::string GetClassToJson(const T& obj) {
        return engine::ToJson(obj);
    }

    // Fails, with the reader's message and `out` unchanged, on malformed text
    // or a top level that is not an object.
    template <class T>
    static engine::JsonStatus JsonToClass(std::string_view text, T& out) {
        return engine::FromJson(text, out);
    }
};
