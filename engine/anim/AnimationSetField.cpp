/*
 * Converts a shared, immutable animation set to and from JSON by way of the plain set's codec,
 * with null standing for no set.
 */
#include "engine/anim/AnimationSetField.h"

#include "engine/json/Fields.h"

namespace engine {

JsonValue FieldCodec<std::shared_ptr<const AnimationSet>>::Write(
    const std::shared_ptr<const AnimationSet>& set, FieldIO& io) {
    return set ? FieldCodec<AnimationSet>::Write(*set, io) : JsonValue();
}

bool FieldCodec<std::shared_ptr<const AnimationSet>>::Read(const JsonValue& in,
                                                           std::shared_ptr<const AnimationSet>& out,
                                                           FieldIO& io) {
    if (in.IsNull()) {
        out = nullptr;
        return true;
    }
    // Read into a local first, so a failed read leaves `out` untouched and the shared set is
    // complete before it becomes const.
    AnimationSet set;
    if (!FieldCodec<AnimationSet>::Read(in, set, io)) return false;  // its hook normalizes
    out = std::make_shared<const AnimationSet>(std::move(set));
    return true;
}

}  // namespace engine
