#pragma once

// The rice terraces' shipped scene for the fields' tasks: a visit, the
// bubbles on show, the loss pop-ups answered, finger taps with the view
// brought over the target, and the sounds heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/chat/NormalChatModel.h"
#include "tests/cities/TT/TTSceneFixture.h"

namespace ttfields_test {

class TTFieldsTest : public ttscene::TTSceneTest {
protected:
    // With the city's sounds: the buffalo's moo is heard.
    TTFieldsTest() { sounds_ = true; }

    bool GaveUp() const { return log_.Contains("手动使任务失败！"); }
    // A finger's tap on `path` (a node with a tap box) with the view brought
    // as near as it rests.
    bool TapOnScreen(const std::string& path) {
        engine::Node* n = At(path);
        auto* cam = Get<MobileTouchCamera>("Main Camera");
        if (!n || !cam) return false;
        cam->MoveCamTo(cam->GetClampToBoundaries(n->Position(), true));
        return TapScreen(path);
    }
    static size_t Plays(std::string_view clip) {
        size_t n = 0;
        for (const auto& e : engine::AudioSystem::Get().Recorder()->Entries())
            if (e.kind == engine::SilentAudioBackend::Entry::Kind::Play && e.clip == clip) ++n;
        return n;
    }
};

}  // namespace ttfields_test
