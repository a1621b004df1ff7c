/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_YCL.h"

void AudioDataSource_YCL::Describe(engine::Fields<AudioDataSource_YCL>& f) {
    DescribeClips(f, kClips);
}
