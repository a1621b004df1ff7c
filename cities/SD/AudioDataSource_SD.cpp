/*
 * Registers a scene component with just its base's fields.
 */
#include "cities/SD/AudioDataSource_SD.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_SD::Describe(engine::Fields<AudioDataSource_SD>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_SD);
