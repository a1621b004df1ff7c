// Hong Kong's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/HK/HKSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(HKCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(hkscene::kCityID);

    const std::map<int, std::string> want = {
        {0, "AT00_DCHDJ_HK"}, {1, "AT01_JXJ_HK"},   {2, "AT02_AZDMJ_HK"}, {3, "AT03_NP_HK"},
        {4, "AT04_YBMJ_HK"},  {5, "AT05_YGBH_HK"},  {6, "AT06_WJN_HK"},   {7, "AT07_XGSL_HK"},
        {8, "AT08_SBPK_HK"},  {9, "AT_IssueTask"},  {10, "AT_IssueTask"}, {11, "AT_IssueTask"},
        {12, "AT12_TMJ_HK"},  {13, "AT_IssueTask"}, {14, "AT14_CHJ_HK"},
    };
    EXPECT_EQ(citycontent::SceneTaskTypes("HK"), want);
}

class HKSceneReach : public hkscene::HKSceneTest {};

TEST_F(HKSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadShipped();
    ExpectTapTargetsInReach(40);
}

}  // namespace
