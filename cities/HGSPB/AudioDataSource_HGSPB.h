/*
 * Holds two place sounds and one table, kClips, that serves both their description as fields and
 * the visiting of clips.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of HGSPB, each named by its field.
class AudioDataSource_HGSPB : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_HGSPB>& f);

    engine::AudioClipPtr Audio_QingWaJiao_HGSPB;
    engine::AudioClipPtr Audio_ShuiHua_HGSPB;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip needs a row here as well as its member, or neither Describe nor VisitClipFields
    // reaches it.
    static constexpr AudioClipFieldOf<AudioDataSource_HGSPB> kClips[] = {
        {"Audio_QingWaJiao_HGSPB", &AudioDataSource_HGSPB::Audio_QingWaJiao_HGSPB},
        {"Audio_ShuiHua_HGSPB", &AudioDataSource_HGSPB::Audio_ShuiHua_HGSPB},
    };
};
