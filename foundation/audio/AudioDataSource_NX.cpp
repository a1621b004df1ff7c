/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_NX.h"

void AudioDataSource_NX::Describe(engine::Fields<AudioDataSource_NX>& f) {
    DescribeClips(f, kClips);
}
