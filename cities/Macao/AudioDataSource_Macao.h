#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of Macao, each named by its field: the seven piano notes
// the piano plays by these names.
class AudioDataSource_Macao : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_Macao>& f);

    engine::AudioClipPtr _do, _ruai, _mi, _fa, _suo, _la, _xi;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    using T = AudioDataSource_Macao;
    static constexpr AudioClipFieldOf<AudioDataSource_Macao> kClips[] = {
        {"_do", &T::_do},   {"_ruai", &T::_ruai}, {"_mi", &T::_mi}, {"_fa", &T::_fa},
        {"_suo", &T::_suo}, {"_la", &T::_la},     {"_xi", &T::_xi},
    };
};
