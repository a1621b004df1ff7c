/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_SY.h"

void AudioDataSource_SY::Describe(engine::Fields<AudioDataSource_SY>& f) {
    DescribeClips(f, kClips);
}
