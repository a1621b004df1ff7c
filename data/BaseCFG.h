#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/json/Fields.h"

// Base of every configuration table. Tables are authored data read by the
// record serializer; they carry no fields of their own here.
class BaseCFG {
public:
    virtual ~BaseCFG() = default;

    // A deep copy made by writing the table and reading the text back, as T.
    // nullptr when this table is not a T.
    template <class T>
    std::shared_ptr<T> Clone() const {
        static_assert(std::is_base_of_v<BaseCFG, T>, "T is not a configuration table");
        const T* self = dynamic_cast<const T*>(this);
        if (!self) {
            engine::Log::Error("BaseCFG::Clone: the table is not of the requested type");
            return nullptr;
        }
        auto copy = std::make_shared<T>();
        engine::FromJsonValue(engine::ToJsonValue(*self), *copy);
        return copy;
    }
};
