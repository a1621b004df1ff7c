/*
 * Names each clip field once in kClips, which both the description and the clip visit walk. A new
 * clip needs a field and a row there.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of HZ, each named by its field.
class AudioDataSource_HZ : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_HZ>& f);

    engine::AudioClipPtr iceCream;
    engine::AudioClipPtr DJJ;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    static constexpr AudioClipFieldOf<AudioDataSource_HZ> kClips[] = {
        {"iceCream", &AudioDataSource_HZ::iceCream},
        {"DJJ", &AudioDataSource_HZ::DJJ},
    };
};
