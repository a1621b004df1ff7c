/*
 * Registers the place's sound source with the base's fields alone.
 */
#include "cities/QH/AudioDataSource_QH.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_QH::Describe(engine::Fields<AudioDataSource_QH>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_QH);
