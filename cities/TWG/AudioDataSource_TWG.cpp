/*
 * Passes the clip table on, so its entries are described as content fields.
 */
#include "cities/TWG/AudioDataSource_TWG.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_TWG::Describe(engine::Fields<AudioDataSource_TWG>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_TWG);
