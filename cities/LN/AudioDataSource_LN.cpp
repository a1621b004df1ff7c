/*
 * Registers the base audio source under its own component type.
 */
#include "cities/LN/AudioDataSource_LN.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_LN::Describe(engine::Fields<AudioDataSource_LN>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_LN);
