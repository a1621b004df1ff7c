/*
 * Describes the clips from kClips, the table the header's visitor also walks.
 */
#include "cities/FHGZ/AudioDataSource_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_FHGZ::Describe(engine::Fields<AudioDataSource_FHGZ>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_FHGZ);
