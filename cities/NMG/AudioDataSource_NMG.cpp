/*
 * Describes the clip fields straight from the kClips table.
 */
#include "cities/NMG/AudioDataSource_NMG.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_NMG::Describe(engine::Fields<AudioDataSource_NMG>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_NMG);
