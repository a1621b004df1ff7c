/*
 * Registers a component that describes no fields beyond those of AudioDataSource.
 */
#include "cities/AH/AudioDataSource_AH.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_AH::Describe(engine::Fields<AudioDataSource_AH>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_AH);
