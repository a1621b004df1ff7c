/*
 * Registers the clip fields by passing the kClips table to DescribeClips.
 */
#include "cities/NX/AudioDataSource_NX.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_NX::Describe(engine::Fields<AudioDataSource_NX>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_NX);
