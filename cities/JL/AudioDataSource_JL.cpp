/*
 * Describes the clips from the kClips table that VisitClipFields also walks.
 */
#include "cities/JL/AudioDataSource_JL.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_JL::Describe(engine::Fields<AudioDataSource_JL>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_JL);
