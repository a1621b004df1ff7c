#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of SY, each named by its field.
class AudioDataSource_SY : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_SY>& f);

    engine::AudioClipPtr Audio_HaiOu_SY;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    static constexpr AudioClipFieldOf<AudioDataSource_SY> kClips[] = {
        {"Audio_HaiOu_SY", &AudioDataSource_SY::Audio_HaiOu_SY},
    };
};
