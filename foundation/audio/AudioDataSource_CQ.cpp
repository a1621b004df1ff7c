/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_CQ.h"

void AudioDataSource_CQ::Describe(engine::Fields<AudioDataSource_CQ>& f) {
    DescribeClips(f, kClips);
}
