// Inner Mongolia's authored level row, texts and scene, read from the real
// content files: the task classes of the scene, the configuration row and
// the texts their code asks for must agree; every tap target rests where the
// camera brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/NMG/NMGSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 4;

TEST(NMGCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_KLD_NMG";
    want[1] = "AT_BaseTask_MGD_NMG";
    want[2] = "AT_IssueTask_TTTH_NMG";
    want[4] = "AT_IssueTask_XMGB_NMG";
    want[5] = "AT_IssueTask_HD_NMG";
    want[6] = "AT_IssueTask_ALSTR_NMG";
    want[8] = "AT_IssueTask_BTJZ_NMG";
    want[9] = "AT_IssueTask_MGW_NMG";
    want[3] = "AT_IssueTask_MGWW_NMG";
    want[7] = "AT_IssueTask_BYH_NMG";
    want[10] = "AT_IssueTask_BLS_NMG";
    want[11] = "AT_IssueTask_MGHP_NMG";
    want[12] = "AT_IssueTask_MTQ_NMG";
    want[13] = "AT_IssueTask_LTGD_NMG";
    EXPECT_EQ(citycontent::SceneTaskTypes("NMG"), want);
}

class NMGSceneReach : public nmgscene::NMGSceneTest {};

TEST_F(NMGSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadNMG();
    ExpectTapTargetsInReach(40);
}

// A field the scene authors but its component does not read is skipped with
// a warning and keeps the code's default.
TEST_F(NMGSceneReach, EveryAuthoredFieldIsOneItsComponentReads) {
    Finished({});
    log_.Clear();
    LoadNMG();
    for (const auto& line : log_.Lines())
        EXPECT_EQ(line.text.find("unknown field"), std::string::npos) << line.text;
}

}  // namespace
