/*
 * Registers the component with the fields that AudioDataSource already describes.
 */
#include "cities/HKPB/AudioDataSource_HKPB.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_HKPB::Describe(engine::Fields<AudioDataSource_HKPB>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_HKPB);
