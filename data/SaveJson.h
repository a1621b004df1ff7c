#pragma once

#include <string_view>

#include "engine/json/FieldIO.h"

class LocalSaveStruct;
namespace engine {
class JsonValue;
}

// Reading a save document with every member error collected, for the load
// at start-up and for the server's copy. No file, no log: the caller decides.
//
// Reads into `model` (normally a new one) and returns the member errors:
// empty when the document read whole. Members that read are kept, the others
// keep the model's values (a negative count reads as 0). Unreadable() means
// the text is not JSON or not an object; `model` is then unchanged.
engine::FieldErrors ReadSaveJson(std::string_view text, LocalSaveStruct& model);
engine::FieldErrors ReadSaveValue(const engine::JsonValue& document, LocalSaveStruct& model);
