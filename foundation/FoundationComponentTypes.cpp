/*
 * Passes component registration on to AudioDataSource, the one type registered here.
 */
#include "foundation/FoundationComponentTypes.h"

#include "foundation/audio/AudioDataSource.h"
#include "foundation/localization/LocalizationComponentTypes.h"

void RegisterFoundationComponentTypes() {
    AudioDataSource::RegisterComponentTypes();
}
