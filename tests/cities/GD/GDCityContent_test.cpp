// Guangdong's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/GD/GDSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(GDCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(gdscene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_Task00_JQMD_GD";
    want[1] = "AT_Task01_DWQJD_GD";
    want[2] = "AT_Task02_TWGZ_GD";
    want[3] = "AT_Task03_WYJMX_GD";
    want[4] = "AT_Task04_YYJB_GD";
    want[5] = "AT_Task05_HSH_GD";
    want[6] = "AT_Task06_XYL_GD";
    want[12] = "AT_Task12_FSJZ_GD";
    EXPECT_EQ(citycontent::SceneTaskTypes("GD"), want);
}

class GDSceneReach : public gdscene::GDSceneTest {};

TEST_F(GDSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(50);
}

}  // namespace
