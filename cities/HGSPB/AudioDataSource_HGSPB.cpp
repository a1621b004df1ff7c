/*
 * Exposes the clips listed in kClips as content fields under their names.
 */
#include "cities/HGSPB/AudioDataSource_HGSPB.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_HGSPB::Describe(engine::Fields<AudioDataSource_HGSPB>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_HGSPB);
