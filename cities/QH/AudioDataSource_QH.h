#pragma once

#include "foundation/audio/AudioDataSource.h"

// The place sounds of QH, each named by its field: so far its music
// (clip_bg). A place sound is a clip field listed in a table kClips, which
// Describe and VisitClipFields both read, as the other places' classes do.
class AudioDataSource_QH : public AudioDataSource {
public:
    static void Describe(engine::Fields<AudioDataSource_QH>& f);
};
