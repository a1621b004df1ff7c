#pragma once

// Yuchang tulou's shipped scene for the old house (slot 0): its door in the
// level, the house panel with the clue, the apparition, the giver and the
// box, the clue's close-up and the box's ring lock, played by taps.

#include <initializer_list>
#include <string>

#include "cities/YCL/AT_IssueTask_YZ_YCL.h"
#include "cities/YCL/TC_Game2_YZ_YCL.h"
#include "cities/YCL/TC_Game4_YZ2_YCL.h"
#include "cities/YCL/TC_Game4_YZXS_YCL.h"
#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "tests/cities/YCL/YCLSceneFixture.h"

namespace yclhouse {

inline const std::string kHouse = "TC_Game2_YZ_YCL/main/";
inline const std::string kRoom = kHouse + "room/";
inline const std::string kLock = kHouse + "yz_lock/main/";
inline const std::string kCloseUp = "TC_Game4_YZXS_YCL/main/";
inline const std::string kGiver = kRoom + "giver_0";
inline const std::string kBox = kRoom + "item_0_0";

class HouseTest : public yclscene::YCLSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadYCL();
        task_ = Get<AT_IssueTask_YZ_YCL>("task_0");
        house_ = Get<TC_Game2_YZ_YCL>("TC_Game2_YZ_YCL");
        lock_ = Get<TC_Game4_YZ2_YCL>(kHouse + "yz_lock");
        closeUp_ = Get<TC_Game4_YZXS_YCL>("TC_Game4_YZXS_YCL");
        ASSERT_TRUE(task_ && house_ && lock_ && closeUp_);
    }

    // The element's picture as drawn.
    static engine::SpritePtr Picture(const std::string& element) {
        auto* img = Get<engine::Image>(element + "/main/content");
        return img ? img->GetSprite() : nullptr;
    }

    // The door in the level opened, then through it into the house.
    void EnterHouse() {
        ASSERT_TRUE(BoxOn("YCL_LaoZhaiDoor"));
        Tap("YCL_LaoZhaiDoor");
        ASSERT_TRUE(BoxOn("YCL_LaoZhaiDoorOpen"));
        Tap("YCL_LaoZhaiDoorOpen");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kHouse));
    }
    // The clue tapped: the house gives way to the close-up.
    void FindClue() {
        ASSERT_TRUE(ShownAt(kRoom + "yz_clue"));
        Tap(kRoom + "yz_clue");
        StepSeconds(1.2);
        ASSERT_TRUE(ShownAt(kCloseUp));
        ASSERT_FALSE(ShownAt(kHouse));
    }
    // The close-up closed: back in the house (its pop-in done).
    void LeaveCloseUp() {
        StepSeconds(0.4);
        ASSERT_TRUE(PressAt(kCloseUp + "btn_Close"));
        StepSeconds(0.75);
        ASSERT_TRUE(ShownAt(kHouse));
        StepSeconds(0.4);
    }
    // From the level into the house until the giver has appeared.
    void UpToTheGiver() {
        EnterHouse();
        FindClue();
        LeaveCloseUp();
        ASSERT_TRUE(StepUntil([] { return BoxOn(kGiver); }, 8));
    }
    // The giver's request taken, then the box opens the lock.
    void UpToTheLock() {
        UpToTheGiver();
        Tap(kGiver);
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
        OpenLock();
    }
    void OpenLock() {
        ASSERT_TRUE(BoxOn(kBox));
        Tap(kBox);
        StepSeconds(0.5);
        ASSERT_TRUE(lock_->IsOpen());
        ASSERT_TRUE(ShownAt(kLock + "btn_Close"));
    }
    void Dial(int dial, int taps) {
        for (int i = 0; i < taps; ++i)
            ASSERT_TRUE(PressAt(kLock + "ring_" + std::to_string(dial))) << dial;
    }

    AT_IssueTask_YZ_YCL* task_ = nullptr;
    TC_Game2_YZ_YCL* house_ = nullptr;
    TC_Game4_YZ2_YCL* lock_ = nullptr;
    TC_Game4_YZXS_YCL* closeUp_ = nullptr;
};

}  // namespace yclhouse
