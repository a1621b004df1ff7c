/*
 * Describes AudioDataSource_HB through its base alone and registers the component.
 */
#include "cities/HB/AudioDataSource_HB.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_HB::Describe(engine::Fields<AudioDataSource_HB>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_HB);
