#pragma once

// Huangguoshu's shipped scene for the village's tasks: the steps their tests
// share (a reward taken from a giver, the loss pop-ups answered, what the
// analytics saw, the first city's record that keeps the visit stage).

#include <algorithm>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "level/chat/ChatElement.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace hgspbvillage_test {

class HGSPBVillageTest : public hgspbscene::HGSPBSceneTest {
protected:
    // The first city's record, where the visit stage lives.
    std::string& FirstCityRecord() { return data_->BaseIDGetLevelData(0)->levelInfo; }

    // Taps that wait out the element's bubble, so the next tap counts.
    void TapAndWait(const std::string& element, double seconds = 0.3) {
        Tap(element);
        StepSeconds(seconds);
    }
    static engine::Vec3 WorldAt(const std::string& path) {
        engine::Node* n = At(path);
        return n ? n->Position() : engine::Vec3{-99, -99, -99};
    }
    static bool Speaking(const std::string& element) {
        ChatElement* e = Get<ChatElement>(element);
        return e && e->isShowingChat;
    }
};

inline void ExpectNear(engine::Vec3 got, float x, float y, const std::string& what) {
    EXPECT_NEAR(got.x, x, 1e-3) << what;
    EXPECT_NEAR(got.y, y, 1e-3) << what;
}

}  // namespace hgspbvillage_test
