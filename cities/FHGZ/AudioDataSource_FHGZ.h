/*
 * Keeps the place's clip fields and the table that pairs each with its name.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of FHGZ, each named by its field.
class AudioDataSource_FHGZ : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_FHGZ>& f);

    engine::AudioClipPtr Audio_OpenDoor_FHGZ;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip needs a row here as well as a field, or it is neither described nor visited.
    static constexpr AudioClipFieldOf<AudioDataSource_FHGZ> kClips[] = {
        {"Audio_OpenDoor_FHGZ", &AudioDataSource_FHGZ::Audio_OpenDoor_FHGZ},
    };
};
