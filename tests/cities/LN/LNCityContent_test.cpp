// Liaoning's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for agree; the scene runs on the frame's task manager;
// every tap target rests where the camera brings it into view; lists the code
// reads are long enough.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/LN/LNSceneFixture.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

TEST(LNCityContent, TheRowTheTextsAndTheSceneAgree) {
    citycontent::ExpectRowAndTexts(lnscene::kCityID);

    const std::map<int, std::string> want = {
        {0, "AT_IssueTask_ZSH_LN"},   {1, "AT_IssueTask_ZXMN_LN"},   {2, "AT_IssueTask_ZCFM_LN"},
        {3, "AT_IsuueTask_LSDLB_LN"}, {4, "AT_IssueTask_CM_LN"},     {5, "AT_IssueTask_XYYD_LN"},
        {6, "AT_IssueTask_JHQ_LN"},   {7, "AT_IssueTask_YW_LN"},     {8, "AT_IssueTask_BD_LN"},
        {9, "AT_IssueTask_JCB_LN"},   {10, "AT_IssueTask_ERZTZ_LN"}, {11, "AT_IssueTask_ZCSC_LN"},
        {12, "AT_IssueTask_JNB_LN"},  {13, "AT_IssueTask"},          {14, "AT_IssueTask_SMGS_LN"},
    };
    EXPECT_EQ(citycontent::SceneTaskTypes("LN"), want);
}

class LNScene : public lnscene::LNSceneTest {};

TEST_F(LNScene, EveryTapTargetRestsInViewAndNoListIsShort) {
    Visit();
    EXPECT_EQ(Tasks()->TypeName(), "ATBaseMananger") << "the frame's own task manager";
    ExpectTapTargetsInReach(60);
    EXPECT_FALSE(log_.Contains("需要")) << "a scene list shorter than its code reads";
}

}  // namespace
