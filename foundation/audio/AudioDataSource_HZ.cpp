/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_HZ.h"

void AudioDataSource_HZ::Describe(engine::Fields<AudioDataSource_HZ>& f) {
    DescribeClips(f, kClips);
}
