#pragma once

// Fenghuang old town's shipped scene for the house's tests: the house and its
// three floors (slot 7) and the duck dish (slot 5), played by taps.

#include <string>

#include "cities/FHGZ/AT_IssueTask_FHDX_FHGZ.h"
#include "cities/FHGZ/TC_Game1_FHDX_1_FHGZ.h"
#include "cities/FHGZ/TC_Game1_FHDX_3_FHGZ.h"
#include "cities/FHGZ/TC_Game1_FHDX_4_FHGZ.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/cities/FHGZ/FHGZSceneFixture.h"

namespace fhgzhouse {

inline const std::string kF1 = "TC_Game1_FHDX_1_FHGZ/main/";
inline const std::string kF3 = "TC_Game1_FHDX_3_FHGZ/main/";
inline const std::string kF4 = "TC_Game1_FHDX_4_FHGZ/main/";
inline const std::string kHouse = "FHGZ_House";

class HouseTest : public fhgzscene::FHGZSceneTest {
protected:
    // Loads the scene with the slots in `finished` taken before the visit.
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadFHGZ();
        task_ = Get<AT_IssueTask_FHDX_FHGZ>("task_7");
        f1_ = Get<TC_Game1_FHDX_1_FHGZ>("TC_Game1_FHDX_1_FHGZ");
        f3_ = Get<TC_Game1_FHDX_3_FHGZ>("TC_Game1_FHDX_3_FHGZ");
        f4_ = Get<TC_Game1_FHDX_4_FHGZ>("TC_Game1_FHDX_4_FHGZ");
        ASSERT_TRUE(task_ && f1_ && f3_ && f4_);
    }

    // A control of a floor takes taps: shown, a raycast target, pressable.
    static bool TakesTaps(const std::string& path) {
        engine::Node* n = At(path);
        auto* img = n ? n->GetComponent<engine::Image>() : nullptr;
        auto* b = n ? n->GetComponent<engine::Button>() : nullptr;
        return img && b && n->ActiveInHierarchy() && img->RaycastTarget() && b->IsInteractable();
    }
    static bool Open(const std::string& floor) { return ShownAt(floor); }

    // A tap on the house when its box takes it.
    void TapHouse() {
        ASSERT_TRUE(BoxOn(kHouse));
        Tap(kHouse);
        StepSeconds(0.5);
    }
    // Through the door from room `from` into room `to` (one fade).
    void Door(int from, int to) {
        ASSERT_TRUE(PressAt(kF1 + "room_" + std::to_string(from) + "/door_" + std::to_string(to)))
            << from << " -> " << to;
        StepSeconds(1.1);
    }
    void Back() {
        ASSERT_TRUE(PressAt(kF1 + "louti"));
        StepSeconds(1.1);
    }
    // Presses `path` and waits for the next floor to open and settle.
    void Climb(const std::string& path) {
        ASSERT_TRUE(PressAt(path)) << path;
        StepSeconds(0.8);
    }
    // From room 0 of the first floor up the stairs of room 21.
    void UpFromRoom0() {
        for (auto [a, b] : {std::pair{0, 3}, {3, 11}, {11, 19}, {19, 21}}) Door(a, b);
        Climb(kF1 + "room_21/stairDoor");
    }
    void OpenSealedDoor() {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(PressAt(kF3 + "fuzhi_0"));
    }

    AT_IssueTask_FHDX_FHGZ* task_ = nullptr;
    TC_Game1_FHDX_1_FHGZ* f1_ = nullptr;
    TC_Game1_FHDX_3_FHGZ* f3_ = nullptr;
    TC_Game1_FHDX_4_FHGZ* f4_ = nullptr;
};

}  // namespace fhgzhouse
