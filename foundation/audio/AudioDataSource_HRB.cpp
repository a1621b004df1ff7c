/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_HRB.h"

void AudioDataSource_HRB::Describe(engine::Fields<AudioDataSource_HRB>& f) {
    DescribeClips(f, kClips);
}
