#include "foundation/FoundationComponentTypes.h"

#include "foundation/AudioDataSource.h"

void RegisterFoundationComponentTypes() {
    AudioDataSource::RegisterComponentTypes();
}
