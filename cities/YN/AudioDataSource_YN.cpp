/*
 * Registers the city's audio source, describing its base's fields alone.
 */
#include "cities/YN/AudioDataSource_YN.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_YN::Describe(engine::Fields<AudioDataSource_YN>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_YN);
