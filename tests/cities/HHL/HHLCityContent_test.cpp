// The Yellow Crane tower's authored level row, texts and scene, read from the
// real content files: the task classes of the scene, the configuration row
// and the texts their code asks for must agree; every tap target rests where
// the camera brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/HHL/HHLSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(HHLCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(hhlscene::kCityID);
    const std::map<int, std::string> want = {
        {0, "AT_0_HHL"},   {1, "AT_1_HHL"},      {2, "AT_2_HHL"},      {3, "AT_3_HHL"},
        {4, "AT_4_HHL"},   {5, "AT_5_HHL"},      {6, "AT_6_HHL"},      {7, "AT_7_HHL"},
        {8, "AT_8_HHL"},   {9, "AT_IssueTask"},  {10, "AT_IssueTask"}, {11, "AT_IssueTask"},
        {12, "AT_12_HHL"}, {13, "AT_IssueTask"}, {14, "AT_14_HHL"},
    };
    EXPECT_EQ(citycontent::SceneTaskTypes("HHL"), want);
}

class HHLSceneReach : public hhlscene::HHLSceneTest {};

TEST_F(HHLSceneReach, EveryTapTargetOfTheCranesVisitRestsInView) {
    Finished({});
    LoadShipped();
    ExpectTapTargetsInReach(30);
}

TEST_F(HHLSceneReach, EveryTapTargetOfTheMirrorsVisitRestsInView) {
    Finished({3});
    LoadShipped();
    ExpectTapTargetsInReach(30);
}

}  // namespace
