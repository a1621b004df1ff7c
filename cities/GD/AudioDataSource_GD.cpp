/*
 * Registers the clip fields by passing the kClips table to DescribeClips.
 */
#include "cities/GD/AudioDataSource_GD.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_GD::Describe(engine::Fields<AudioDataSource_GD>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_GD);
