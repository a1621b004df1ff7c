/*
 * Describes the clip fields from the kClips table.
 */
#include "cities/TT/AudioDataSource_TT.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_TT::Describe(engine::Fields<AudioDataSource_TT>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_TT);
