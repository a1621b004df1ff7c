/*
 * Holds clips in fields and lists them in one table for description and visiting.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of YCL, each named by its field.
class AudioDataSource_YCL : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_YCL>& f);

    engine::AudioClipPtr Audio_NvGui_YCL;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip field needs its row here too, or Describe and VisitClipFields both miss it.
    static constexpr AudioClipFieldOf<AudioDataSource_YCL> kClips[] = {
        {"Audio_NvGui_YCL", &AudioDataSource_YCL::Audio_NvGui_YCL},
    };
};
