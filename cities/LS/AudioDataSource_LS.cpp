/*
 * Adds no behaviour to AudioDataSource; it only registers the component with the base's fields.
 */
#include "cities/LS/AudioDataSource_LS.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_LS::Describe(engine::Fields<AudioDataSource_LS>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_LS);
