/*
 * Describes the clip fields from the kClips table that VisitClipFields also walks.
 */
#include "cities/YCL/AudioDataSource_YCL.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_YCL::Describe(engine::Fields<AudioDataSource_YCL>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_YCL);
