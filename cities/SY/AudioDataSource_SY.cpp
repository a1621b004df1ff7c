/*
 * Exposes the clips of the kClips table as content fields.
 */
#include "cities/SY/AudioDataSource_SY.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_SY::Describe(engine::Fields<AudioDataSource_SY>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_SY);
