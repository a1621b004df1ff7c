/*
 * Registers the Shanghai audio data source, with its base's fields alone.
 */
#include "cities/SH/AudioDataSource_SH.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_SH::Describe(engine::Fields<AudioDataSource_SH>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_SH);
