/*
 * Registers the source and describes its clips from the kClips table.
 */
#include "cities/HZ/AudioDataSource_HZ.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_HZ::Describe(engine::Fields<AudioDataSource_HZ>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_HZ);
