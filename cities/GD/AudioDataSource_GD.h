/*
 * Pairs six clip fields with their names in one table, kClips, which both Describe and
 * VisitClipFields read, so registration and visiting cover the same clips.
 */
#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of GD, each named by its field.
class AudioDataSource_GD : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_GD>& f);

    engine::AudioClipPtr clip_ShouYingJiZong;
    engine::AudioClipPtr clip_ShouYingJi1;
    engine::AudioClipPtr clip_ShouYingJi2;
    engine::AudioClipPtr clip_ShouYingJi3;
    engine::AudioClipPtr clip_ShouYingJi4;
    engine::AudioClipPtr clip_ShouYingJi5;

protected:
    void VisitClipFields(const ClipVisitor& visit) const override {
        VisitClips(*this, kClips, visit);
    }

private:
    // A clip added to the class also needs a row here; without one, neither Describe nor
    // VisitClipFields reaches it.
    static constexpr AudioClipFieldOf<AudioDataSource_GD> kClips[] = {
        {"clip_ShouYingJiZong", &AudioDataSource_GD::clip_ShouYingJiZong},
        {"clip_ShouYingJi1", &AudioDataSource_GD::clip_ShouYingJi1},
        {"clip_ShouYingJi2", &AudioDataSource_GD::clip_ShouYingJi2},
        {"clip_ShouYingJi3", &AudioDataSource_GD::clip_ShouYingJi3},
        {"clip_ShouYingJi4", &AudioDataSource_GD::clip_ShouYingJi4},
        {"clip_ShouYingJi5", &AudioDataSource_GD::clip_ShouYingJi5},
    };
};
