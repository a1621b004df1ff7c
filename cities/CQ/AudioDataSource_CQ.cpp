/*
 * Describes the clip fields straight from the class's kClips table.
 */
#include "cities/CQ/AudioDataSource_CQ.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_CQ::Describe(engine::Fields<AudioDataSource_CQ>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_CQ);
