/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_EMS.h"

void AudioDataSource_EMS::Describe(engine::Fields<AudioDataSource_EMS>& f) {
    DescribeClips(f, kClips);
}
