/*
 * One table, kClips, ties each clip's name to its field and serves both content loading and clip
 * visits.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of HHL, each named by its field.
class AudioDataSource_HHL : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_HHL>& f);

    engine::AudioClipPtr Audio_QiaoZhong;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip needs its field and a row here, or neither walk finds it.
    static constexpr AudioClipFieldOf<AudioDataSource_HHL> kClips[] = {
        {"Audio_QiaoZhong", &AudioDataSource_HHL::Audio_QiaoZhong},
    };
};
