#pragma once

// The shipped Beijing scene with the workshop's two tasks at hand: the
// cloisonne shop (slot 1, step panels gameIDs 2, 3, 4) and the window
// lights (slot 4, gameID 6).

#include <gtest/gtest.h>

#include <string>

#include "cities/BJ/AT_IssueTask_JTL_BJ.h"
#include "cities/BJ/AT_IssueTask_SYRTG_BJ.h"
#include "cities/BJ/TC_Game2_JTLDL_BJ.h"
#include "cities/BJ/TC_Game2_JTLHZ_BJ.h"
#include "cities/BJ/TC_Game2_JTLPT_BJ.h"
#include "cities/BJ/TC_Game4_SYRTG_BJ.h"
#include "level/ElementContent.h"
#include "tests/cities/BJ/BJSceneFixture.h"

namespace bjworkshop {

inline const std::string kShop = "task_1/BJ_JTL_DianPu";
inline const std::string kBuilding = "task_4/BJ_SYRTG_Lou";
inline const std::string kTiles = "TC_Game2_JTLHZ_BJ/main/";
inline const std::string kWires = "TC_Game2_JTLPT_BJ/main/";
inline const std::string kEnamel = "TC_Game2_JTLDL_BJ/main/";
inline const std::string kWindows = "TC_Game4_SYRTG_BJ/main/";

class WorkshopTest : public bjscene::BJSceneTest {
protected:
    void Load(uint64_t seed = 1) {
        Finished({});
        LoadBJ(seed);
        shop_ = Get<AT_IssueTask_JTL_BJ>("task_1");
        hz_ = Get<TC_Game2_JTLHZ_BJ>("TC_Game2_JTLHZ_BJ");
        pt_ = Get<TC_Game2_JTLPT_BJ>("TC_Game2_JTLPT_BJ");
        dl_ = Get<TC_Game2_JTLDL_BJ>("TC_Game2_JTLDL_BJ");
        lights_ = Get<AT_IssueTask_SYRTG_BJ>("task_4");
        windows_ = Get<TC_Game4_SYRTG_BJ>("TC_Game4_SYRTG_BJ");
        ASSERT_TRUE(shop_ && hz_ && pt_ && dl_ && lights_ && windows_);
    }
    // The giver's request, once its bubble has shown.
    void Give(const std::string& task) {
        Tap(task + "/giver_" + task.substr(5));
        StepSeconds(4);
    }
    // A tap on a shown scene element; false when it is hidden.
    bool TapShown(const std::string& element) {
        if (!ShownAt(element + "/main/content")) return false;
        Tap(element);
        StepSeconds(0.5);
        return true;
    }
    // Waits out the success pop-up.
    void AfterWin() {
        ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 6));
        StepSeconds(0.5);
    }

    AT_IssueTask_JTL_BJ* shop_ = nullptr;
    TC_Game2_JTLHZ_BJ* hz_ = nullptr;
    TC_Game2_JTLPT_BJ* pt_ = nullptr;
    TC_Game2_JTLDL_BJ* dl_ = nullptr;
    AT_IssueTask_SYRTG_BJ* lights_ = nullptr;
    TC_Game4_SYRTG_BJ* windows_ = nullptr;
};

}  // namespace bjworkshop
