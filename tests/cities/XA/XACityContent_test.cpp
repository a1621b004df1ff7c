// Xi'an's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/XA/XASceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(XACityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(xascene::kCityID);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_Task0_FQBMY_XA";
    want[1] = "AT_Task1_CB_XA";
    want[2] = "AT_Task2_SDSD_XA";
    want[3] = "AT_Task3_DBJ_XA";
    want[4] = "AT_Task4_FSMYZ_XA";
    want[5] = "AT_Task5_JYZJ_XA";
    want[6] = "AT_Task6_SGZB_XA";
    want[7] = "AT_Task7_BLD_XA";
    want[10] = "AT_Task10_MMSLP_XA";
    want[14] = "AT_Task14_NJJ_XA";
    EXPECT_EQ(citycontent::SceneTaskTypes("XA"), want);
}

class XASceneReach : public xascene::XASceneTest {};

TEST_F(XASceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(40);
}

}  // namespace
