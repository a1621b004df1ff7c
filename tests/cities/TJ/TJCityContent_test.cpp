// Tianjin's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree; every tap target rests where the camera
// brings it into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/cities/TJ/TJSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(TJCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(tjscene::kCityID);

    const std::map<int, std::string> want = {
        {0, "AT_IssueTask_JZ_TJ"},   {1, "AT_IssueTask_FZ_TJ"},   {2, "AT_IssueTask_XLB_TJ"},
        {3, "AT_IssueTask_SJJQ_TJ"}, {4, "AT_IssueTask_XH_TJ"},   {5, "AT_IssueTask_JSP_TJ"},
        {6, "AT_IssueTask_CBMZ_TJ"}, {7, "AT_IssueTask_PYXR_TJ"}, {8, "AT_TaskBase_GMLWO_TJ"},
        {9, "AT_IssueTask_SZ_TJ"},   {10, "AT_IssueTask"},        {11, "AT_IssueTask_EH_TJ"},
        {12, "AT_IssueTask"},        {13, "AT_IssueTask"},        {14, "AT_TaskBase_SJYSK_TJ"},
    };
    EXPECT_EQ(citycontent::SceneTaskTypes("TJ"), want);
}

class TJSceneReach : public tjscene::TJSceneTest {};

TEST_F(TJSceneReach, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Visit();
    ExpectTapTargetsInReach(60);
}

}  // namespace
