/*
 * Ties the picture and text components to their type names, which are string literals and do not
 * follow a rename of the class.
 */
#include "foundation/localization/LocalizationComponentTypes.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/localization/LocalizationImage.h"
#include "foundation/localization/NormalStaticLocalizationText.h"

void RegisterLocalizationComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<LocalizationImage>("LocalizationImage");
    ComponentTypes::Register<NormalStaticLocalizationText>("NormalStaticLocalizationText");
}
