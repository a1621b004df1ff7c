/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_HGSPB.h"

void AudioDataSource_HGSPB::Describe(engine::Fields<AudioDataSource_HGSPB>& f) {
    DescribeClips(f, kClips);
}
