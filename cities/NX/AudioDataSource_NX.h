/*
 * Holds a set of clip pointers and one table that pairs each with its name. Describe and
 * VisitClipFields both work from that table.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of NX, each named by its field.
class AudioDataSource_NX : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_NX>& f);

    engine::AudioClipPtr landladyChat1;
    engine::AudioClipPtr landladyChat2;
    engine::AudioClipPtr landladyChat3;
    engine::AudioClipPtr landladyChat4;
    engine::AudioClipPtr zixia;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A new clip needs a row here as well as a member; without the row, neither registration nor
    // visiting reaches it.
    static constexpr AudioClipFieldOf<AudioDataSource_NX> kClips[] = {
        {"landladyChat1", &AudioDataSource_NX::landladyChat1},
        {"landladyChat2", &AudioDataSource_NX::landladyChat2},
        {"landladyChat3", &AudioDataSource_NX::landladyChat3},
        {"landladyChat4", &AudioDataSource_NX::landladyChat4},
        {"zixia", &AudioDataSource_NX::zixia},
    };
};
