/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_HHL.h"

void AudioDataSource_HHL::Describe(engine::Fields<AudioDataSource_HHL>& f) {
    DescribeClips(f, kClips);
}
