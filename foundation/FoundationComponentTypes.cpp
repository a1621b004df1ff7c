#include "foundation/FoundationComponentTypes.h"

#include "foundation/AudioDataSource.h"
#include "foundation/LocalizationComponentTypes.h"

void RegisterFoundationComponentTypes() {
    AudioDataSource::RegisterComponentTypes();
}
