/*
 * Registers the clip fields from kClips, the same table VisitClipFields walks.
 */
#include "cities/HRB/AudioDataSource_HRB.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_HRB::Describe(engine::Fields<AudioDataSource_HRB>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_HRB);
