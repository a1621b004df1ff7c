#pragma once

// Laojun mountain's shipped scene for the swap, beam and taiji puzzles: the
// scene loaded with chosen slots finished, and pieces laid out by hand.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "foundation/touch/TouchInputController.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/support/level/CitySceneFixture.h"

namespace ljsswaps {

using Pieces = std::vector<engine::Handle<engine::Node>>;

class LJSSwapTest : public cityscene::CitySceneTest {
protected:
    LJSSwapTest() : CitySceneTest("LJS", 3) {}

    void Load(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Finished(finished);
        LoadShipped(seed);
    }
    // Piece i onto home `at[i]`.
    static void Lay(const Pieces& pieces, const std::vector<engine::Vec3>& home,
                    const std::vector<int>& at) {
        for (size_t i = 0; i < at.size(); ++i) pieces.at(i)->SetLocalPosition(home.at(at[i]));
    }
    // The home each piece sits on (-1: none).
    static std::vector<int> Arrangement(const Pieces& pieces,
                                        const std::vector<engine::Vec3>& home) {
        std::vector<int> out;
        for (const auto& p : pieces) {
            int at = -1;
            for (size_t h = 0; h < home.size(); ++h)
                if ((p->LocalPosition() - home[h]).Length() < 1e-3f) at = static_cast<int>(h);
            out.push_back(at);
        }
        return out;
    }
    static std::vector<int> Identity(int n) {
        std::vector<int> out(n);
        for (int i = 0; i < n; ++i) out[i] = i;
        return out;
    }
    // A finger's tap on a scene element, with the camera over it first.
    // The steps here pass game time, while a double tap is timed in real
    // time: the last tap is made long past, as it is for a player.
    bool FingerTap(const std::string& path) {
        engine::Node* target = At(path);
        engine::Node* camera = At("Main Camera");
        TouchInputController* input = Get<TouchInputController>("Main Camera");
        if (!target || !camera || !input) return false;
        camera->SetPosition(target->Position() + engine::Vec3{0, 0, -10});
        StepFrames(1);
        input->lastClickTimeReal = -1e9;
        return TapScreen(path);
    }
    static float ScaleOf(const Pieces& pieces, int i) { return pieces.at(i)->LocalScale().x; }
};

}  // namespace ljsswaps
