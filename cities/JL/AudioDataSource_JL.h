#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of JL, each named by its field.
class AudioDataSource_JL : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_JL>& f);

    engine::AudioClipPtr clickDrum;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    static constexpr AudioClipFieldOf<AudioDataSource_JL> kClips[] = {
        {"clickDrum", &AudioDataSource_JL::clickDrum},
    };
};
