/*
 * Holds the clip fields and one table, kClips, that drives both their description and their
 * visiting, so a new clip needs a field and a row there.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of CQ, each named by its field.
class AudioDataSource_CQ : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_CQ>& f);

    engine::AudioClipPtr JCP;
    engine::AudioClipPtr JGGG;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    static constexpr AudioClipFieldOf<AudioDataSource_CQ> kClips[] = {
        {"JCP", &AudioDataSource_CQ::JCP},
        {"JGGG", &AudioDataSource_CQ::JGGG},
    };
};
