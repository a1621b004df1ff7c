// Harbin's authored level row, texts and scene, read from the real
// content files: the task classes of the scene, the configuration row and
// the texts their code asks for must agree; every tap target rests where the
// camera brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/HRB/HRBSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 5;

TEST(HRBCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[1] = "AT_Task1_MNH_HRB";
    want[5] = "AT_Task5_FZJZ_HRB";
    want[10] = "AT_Task10_XDMT_HRB";
    want[11] = "AT_Task11_QCLLZ_HRB";
    want[2] = "AT_Task2_ZKMB_HRB";
    want[3] = "AT_Task3_JYC_HRB";
    want[4] = "AT_Task4_BMZCYT_HRB";
    want[6] = "AT_Task6_YPY_HRB";
    want[7] = "AT_Task7_XRM_HRB";
    want[12] = "AT_Task12_MSHX_HRB";
    want[14] = "AT_Task14_XGG_HRB";
    EXPECT_EQ(citycontent::SceneTaskTypes("HRB"), want);
}

class HRBSceneReach : public hrbscene::HRBSceneTest {};

TEST_F(HRBSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadHRB();
    ExpectTapTargetsInReach(40);
}

}  // namespace
