/*
 * Keeps the place's clips as members, with one table that both Describe and VisitClipFields walk.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of DH, each named by its field.
class AudioDataSource_DH : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_DH>& f);

    engine::AudioClipPtr Audio_QingLuan_DH;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip needs its member and a row here, or neither walk finds it.
    static constexpr AudioClipFieldOf<AudioDataSource_DH> kClips[] = {
        {"Audio_QingLuan_DH", &AudioDataSource_DH::Audio_QingLuan_DH},
    };
};
