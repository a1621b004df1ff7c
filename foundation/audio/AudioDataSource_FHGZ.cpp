/*
 * Declares the base fields and the clips in kClips as authored.
 */
#include "foundation/audio/AudioDataSource_FHGZ.h"

void AudioDataSource_FHGZ::Describe(engine::Fields<AudioDataSource_FHGZ>& f) {
    DescribeClips(f, kClips);
}
