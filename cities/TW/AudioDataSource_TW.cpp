#include "cities/TW/AudioDataSource_TW.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_TW::Describe(engine::Fields<AudioDataSource_TW>& f) {
    f.Base<AudioDataSource>();
}

QV_COMPONENT(AudioDataSource_TW);
