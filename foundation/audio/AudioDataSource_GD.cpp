/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_GD.h"

void AudioDataSource_GD::Describe(engine::Fields<AudioDataSource_GD>& f) {
    DescribeClips(f, kClips);
}
