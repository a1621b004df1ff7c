/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_JL.h"

void AudioDataSource_JL::Describe(engine::Fields<AudioDataSource_JL>& f) {
    DescribeClips(f, kClips);
}
