/*
 * Binds two localization component classes to their type names in the engine's registry when the
 * function is called.
 */
#include "foundation/LocalizationComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/LocalizationImage.h"
#include "foundation/NormalStaticLocalizationText.h"

void RegisterLocalizationComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<LocalizationImage>("LocalizationImage");
    ComponentTypes::Register<NormalStaticLocalizationText>("NormalStaticLocalizationText");
}
