/*
 * Reads a save into a model, from text or parsed JSON, returning the errors collected.
 */
#include "data/SaveJson.h"

#include "data/LocalSaveStruct.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"

engine::FieldErrors ReadSaveJson(std::string_view text, LocalSaveStruct& model) {
    engine::FieldErrors errors;
    engine::FromJson(text, model, errors);
    return errors;
}

// Spares a second parse when the caller already holds the document.
engine::FieldErrors ReadSaveValue(const engine::JsonValue& document, LocalSaveStruct& model) {
    engine::FieldErrors errors;
    engine::FromJsonValue(document, model, errors);
    return errors;
}
