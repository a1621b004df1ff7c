/*
 * Describes the clip field through kClips and registers the component.
 */
#include "cities/EMS/AudioDataSource_EMS.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_EMS::Describe(engine::Fields<AudioDataSource_EMS>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_EMS);
