/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_TWG.h"

void AudioDataSource_TWG::Describe(engine::Fields<AudioDataSource_TWG>& f) {
    DescribeClips(f, kClips);
}
