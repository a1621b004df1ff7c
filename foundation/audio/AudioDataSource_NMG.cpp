/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_NMG.h"

void AudioDataSource_NMG::Describe(engine::Fields<AudioDataSource_NMG>& f) {
    DescribeClips(f, kClips);
}
