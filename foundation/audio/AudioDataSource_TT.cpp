/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_TT.h"

void AudioDataSource_TT::Describe(engine::Fields<AudioDataSource_TT>& f) {
    DescribeClips(f, kClips);
}
