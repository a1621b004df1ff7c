/*
 * Holds seven sound clips and one table pairing each with its name. Describe and VisitClipFields
 * both read that table, so the described fields and the visited ones stay the same set.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of NMG, each named by its field.
class AudioDataSource_NMG : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_NMG>& f);

    engine::AudioClipPtr Audio_ClickMGD_NMG;
    engine::AudioClipPtr Audio_DianHuo_NMG;
    engine::AudioClipPtr Audio_GouJiao_NMG;
    engine::AudioClipPtr Audio_HuaSha_NMG;
    engine::AudioClipPtr Audio_KaoYu_NMG;
    engine::AudioClipPtr Audio_LangJiao_NMG;
    engine::AudioClipPtr Audio_YangJiao_NMG;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip needs an entry here besides its field; without the entry it is neither described
    // nor visited. Each name repeats its field's name exactly.
    static constexpr AudioClipFieldOf<AudioDataSource_NMG> kClips[] = {
        {"Audio_ClickMGD_NMG", &AudioDataSource_NMG::Audio_ClickMGD_NMG},
        {"Audio_DianHuo_NMG", &AudioDataSource_NMG::Audio_DianHuo_NMG},
        {"Audio_GouJiao_NMG", &AudioDataSource_NMG::Audio_GouJiao_NMG},
        {"Audio_HuaSha_NMG", &AudioDataSource_NMG::Audio_HuaSha_NMG},
        {"Audio_KaoYu_NMG", &AudioDataSource_NMG::Audio_KaoYu_NMG},
        {"Audio_LangJiao_NMG", &AudioDataSource_NMG::Audio_LangJiao_NMG},
        {"Audio_YangJiao_NMG", &AudioDataSource_NMG::Audio_YangJiao_NMG},
    };
};
