/*
 * Holds the place's clips in one table, kClips, which both Describe and VisitClipFields read, so a
 * new clip needs a field and a row there.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of TT, each named by its field.
class AudioDataSource_TT : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_TT>& f);

    engine::AudioClipPtr Audio_NiuJiao_TT;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // The text is the same name the buffalo's kMooClip passes to PlayLevelAudio.
    static constexpr AudioClipFieldOf<AudioDataSource_TT> kClips[] = {
        {"Audio_NiuJiao_TT", &AudioDataSource_TT::Audio_NiuJiao_TT},
    };
};
