/*
 * Ties the clip field to its name in one table that Describe and VisitClipFields share.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of EMS, each named by its field.
class AudioDataSource_EMS : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_EMS>& f);

    engine::AudioClipPtr Foguang_Show_EMS;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip needs a row here too, or neither user of the table reaches it.
    static constexpr AudioClipFieldOf<AudioDataSource_EMS> kClips[] = {
        {"Foguang_Show_EMS", &AudioDataSource_EMS::Foguang_Show_EMS},
    };
};
