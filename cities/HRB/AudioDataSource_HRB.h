#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of HRB, each named by its field.
class AudioDataSource_HRB : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_HRB>& f);

    engine::AudioClipPtr clip_Gezi;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    static constexpr AudioClipFieldOf<AudioDataSource_HRB> kClips[] = {
        {"clip_Gezi", &AudioDataSource_HRB::clip_Gezi},
    };
};
