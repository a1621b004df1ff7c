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

    void Visit(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadTT();
    }
    // The lines of the plain bubbles on show in the middle chat layer.
    std::vector<std::string> Bubbles() {
        std::vector<std::string> out;
        engine::Node* layer = Level()->ChatModelMidTran();
        for (int i = 0; layer && i < layer->ChildCount(); ++i) {
            engine::Node* n = layer->GetChild(i);
            NormalChatModel* b = n->GetComponent<NormalChatModel>();
            if (!b || !n->ActiveInHierarchy() || !b->txt_Content) continue;
            std::string line = b->txt_Content->GetText();
            std::erase(line, '\n');
            out.push_back(line);
        }
        return out;
    }
    bool Saying(const std::string& line) {
        const std::vector<std::string> all = Bubbles();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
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
