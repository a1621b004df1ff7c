// Suzhou's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/SZ/SZSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(SZCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(szscene::kCityID);

    std::map<int, std::string> want;
    want[0] = "AT_IssueTask";
    want[1] = "SZ_AT_01";
    want[2] = "SZ_AT02";
    want[3] = "SZ_AT03";
    want[4] = "SZ_AT04";
    want[5] = "SZ_AT05";
    want[6] = "SZ_AT06";
    want[7] = "SZ_AT07";
    want[8] = "SZ_AT08";
    want[9] = "AT_IssueTask";
    want[10] = "SZ_AT10";
    want[11] = "SZ_AT11";
    want[12] = "SZ_AT12";
    want[13] = "SZ_AT13";
    want[14] = "SZ_AT14";
    EXPECT_EQ(citycontent::SceneTaskTypes("SZ"), want);
}

class SZSceneReach : public szscene::SZSceneTest {};

TEST_F(SZSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(60);
}

}  // namespace
