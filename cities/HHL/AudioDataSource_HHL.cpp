/*
 * Registers the clip fields from the same table that VisitClipFields walks.
 */
#include "cities/HHL/AudioDataSource_HHL.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_HHL::Describe(engine::Fields<AudioDataSource_HHL>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_HHL);
