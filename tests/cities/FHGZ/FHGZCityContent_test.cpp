// Fenghuang old town's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/FHGZ/FHGZSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 10;

TEST(FHGZCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(kCity);

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[0] = "AT_IssueTask_CJZT_FHGZ";
    want[1] = "AT_IssueTask_DQXW_FHGZ";
    want[3] = "AT_IssueTask_NFCCMX_FHGZ";
    want[4] = "AT_IssueTask_YKZ_FHGZ";
    want[2] = "AT_TaskBase_FHD_FHGZ";
    want[10] = "AT_IssueTask_JQ_FHGZ";
    want[11] = "AT_TaskBase_LFHP_FHGZ";
    want[5] = "AT_IssueTask_XBY_FHGZ";
    want[7] = "AT_IssueTask_FHDX_FHGZ";
    EXPECT_EQ(citycontent::SceneTaskTypes("FHGZ"), want);
}

class FHGZSceneReach : public fhgzscene::FHGZSceneTest {};

TEST_F(FHGZSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadFHGZ();
    ExpectTapTargetsInReach(40);
}

}  // namespace
