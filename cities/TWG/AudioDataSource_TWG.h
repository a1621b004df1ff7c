/*
 * Holds six clip slots and one constant table that pairs a name with each slot. Describe and
 * VisitClipFields both work from that table, so the two can't disagree about which clips exist.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of TWG, each named by its field.
class AudioDataSource_TWG : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_TWG>& f);

    // A new clip needs a member here and a row in kClips; without the row it is neither described
    // nor visited.
    engine::AudioClipPtr Audio_BianZhong1_TWG;
    engine::AudioClipPtr Audio_BianZhong2_TWG;
    engine::AudioClipPtr Audio_BianZhong3_TWG;
    engine::AudioClipPtr Audio_BianZhong4_TWG;
    engine::AudioClipPtr Audio_BianZhong5_TWG;
    engine::AudioClipPtr Audio_BianZhong6_TWG;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // The rows hold member pointers, not clips, so one static table serves every instance.
    static constexpr AudioClipFieldOf<AudioDataSource_TWG> kClips[] = {
        {"Audio_BianZhong1_TWG", &AudioDataSource_TWG::Audio_BianZhong1_TWG},
        {"Audio_BianZhong2_TWG", &AudioDataSource_TWG::Audio_BianZhong2_TWG},
        {"Audio_BianZhong3_TWG", &AudioDataSource_TWG::Audio_BianZhong3_TWG},
        {"Audio_BianZhong4_TWG", &AudioDataSource_TWG::Audio_BianZhong4_TWG},
        {"Audio_BianZhong5_TWG", &AudioDataSource_TWG::Audio_BianZhong5_TWG},
        {"Audio_BianZhong6_TWG", &AudioDataSource_TWG::Audio_BianZhong6_TWG},
    };
};
