/*
 * Describes the place's clip fields to the engine from the kClips table.
 */
#include "cities/DH/AudioDataSource_DH.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_DH::Describe(engine::Fields<AudioDataSource_DH>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_DH);
