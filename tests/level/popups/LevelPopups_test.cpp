// The least forms of the level's pop-ups: what the level flow relies on.

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "level/cards/SouvenirGotTC.h"
#include "level/end/SettlementResultTC.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/CountTimeStartTC.h"
#include "level/popups/FailIsAddTimeTC.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace {

namespace sb = qvtest::scene;

using levelhub::LevelHubTest;

// A level manager that counts StartSCTSGuide.
class GuideCountingLevel : public LevelSceneMananger {
public:
    // Replaces the guide with a counter, so closing a pop-up can be checked without a real guide
    // running.
    void StartSCTSGuide() override { ++guides; }
    int guides = 0;
};

QV_COMPONENT(GuideCountingLevel);

class LevelPopupsTest : public LevelHubTest {
protected:
    void SetUp() override {
        LevelHubTest::SetUp();
        // The level manager in this city is the counting one, which is what makes the cast in the
        // souvenir test valid.
        LoadCity("SY", sb::Scene{sb::Obj("LevelMgr").With(sb::Comp("GuideCountingLevel"))});
        StepFrames(2);
    }
    // A pop-up of type T on a node with the children its template gives.
    template <class T>
    T* Make(std::initializer_list<const char*> children) {
        engine::Node* n = engine::Node::Create("Popup");
        // Kept inactive until the children and the component are in place, so the pop-up first
        // becomes active with its whole tree there.
        n->SetActive(false);
        for (const char* c : children) {
            engine::Node* parent = n;
            std::string path = c;
            // Splits at the last slash: "main/show/gold" becomes a node "gold" under "main/show".
            // A parent must therefore be listed before its children; a name without a slash goes
            // right under the pop-up.
            size_t at = path.rfind('/');
            if (at != std::string::npos) parent = n->Find(path.substr(0, at));
            engine::Node::Create(at == std::string::npos ? path : path.substr(at + 1), parent);
        }
        T* t = n->AddComponent<T>();
        n->SetActive(true);
        return t;
    }
};

TEST_F(LevelPopupsTest, SuccessRunsItsCallbackThreeSecondsLaterAndHides) {
    // Only mainObj exists here, with no group and no ribbons, so the timing must hold without
    // them.
    auto* suc = Make<ChallangeSucTC>({"mainObj"});
    EXPECT_FALSE(suc->IsOpen());
    int ran = 0;
    suc->OpenWindow([&] { ++ran; }, -1);
    EXPECT_TRUE(suc->IsOpen());
    StepSeconds(2.9);
    EXPECT_EQ(ran, 0);
    StepSeconds(0.35);  // the fade-out after 3 s
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(suc->IsOpen());
}

TEST_F(LevelPopupsTest, FailureClosesOnlyFromTwoSecondsAfterOpening) {
    auto* fail = Make<ChallangeFailTC>({"mainObj"});
    int ran = 0;
    fail->OpenWindow([&] { ++ran; }, std::string("太慢了"), -1);
    fail->CloseWindw();
    StepSeconds(1.9);
    // At 1.9 s this is still refused; the close at 2.1 s is the first one accepted.
    fail->CloseWindw();
    EXPECT_EQ(ran, 0);
    StepSeconds(0.2);
    fail->CloseWindw();
    StepSeconds(0.15);  // the fade-out
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(fail->IsOpen());
    // Flip-book frame times.
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        // Sets the index by hand to read the time of each picture without playing the sequence.
        fail->index = i;
        seen.push_back(fail->BaseIndexRetrunTime());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.05f, 0.05f, 0.1f, 0.06f, 0.08f, 0.01f, 0.01f}));
}

TEST_F(LevelPopupsTest, TimeUpOffersAreAnsweredOneAfterAnotherEachToItsOwnTask) {
    auto* offer = Make<FailIsAddTimeTC>({"main", "zhezhao"});
    std::vector<std::string> answers;
    // Neither rising nor falling, so an offer queue that sorted its ids would fail.
    for (int id : {3, 7, 1})
        offer->OpenFallWindow(
            [&answers, id](bool added) {
                answers.push_back(std::to_string(id) + (added ? "+" : "-"));
            },
            id);
    EXPECT_EQ(offer->souID, 3);
    EXPECT_EQ(offer->failQueen.size(), 2u);
    // No time passes between these closes: the next offer takes over within the call, so each
    // close answers a different task, 3, then 7, then 1.
    offer->Z_BtnClick_CloseWindow();
    EXPECT_TRUE(offer->isOpen);
    EXPECT_EQ(offer->souID, 7);
    offer->Z_BtnClick_CloseWindow();
    offer->Z_BtnClick_CloseWindow();
    EXPECT_FALSE(offer->isOpen);
    StepSeconds(0.25);  // the scale-out
    EXPECT_FALSE(offer->main->ActiveSelf());
    offer->Z_BtnClick_CloseWindow();  // closed: nothing more is answered
    EXPECT_EQ(answers, (std::vector<std::string>{"3-", "7-", "1-"}));
}

TEST_F(LevelPopupsTest, CountdownCallsBackOneSecondPerPictureAfterTheWait) {
    auto* count =
        Make<CountTimeStartTC>({"mainObj", "mainObj/0", "mainObj/1", "mainObj/2", "mainObj/3"});
    // A picture's place in trans_Count decides when it shows, so they are added in the order 0 to
    // 3.
    for (const char* p : {"mainObj/0", "mainObj/1", "mainObj/2", "mainObj/3"})
        count->trans_Count.emplace_back(count->GetNode()->Find(p)->AddComponent<engine::Image>());
    int ran = 0;
    count->OpenWindow(0.5f, [&] { ++ran; });
    StepSeconds(0.6);
    EXPECT_TRUE(count->trans_Count[3]->GetNode()->ActiveSelf());  // the last picture first
    // At 4.4 s the callback is still due, and at 4.6 s it has run: 0.5 s of waiting plus four
    // pictures of one second.
    StepSeconds(3.8);
    EXPECT_EQ(ran, 0);
    StepSeconds(0.2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(count->mainObj->ActiveSelf());

    // Fewer than four pictures: the callback comes right after the wait.
    count->trans_Count.resize(2);
    count->OpenWindow(0.5f, [&] { ++ran; });
    StepSeconds(0.6);
    EXPECT_EQ(ran, 2);
}

TEST_F(LevelPopupsTest, TheVipShareOfTheSouvenirPopupNeverWrapsTheGold) {
    data_->localSaveStruct.vipDataAsset.becameVIP = true;
    // The share alone, 1,000,000 × 1e30, is far beyond an int, and the balance has only 10 left to
    // its limit. Both the conversion and the sum have to stop at INT_MAX.
    CFGMananger::Instance()->CFG()->delegetDataAssset.vipSouGoldPrecentage = 1e30f;
    data_->localSaveStruct.PlayerDataAsset.goldCount = INT_MAX - 10;
    auto* got =
        Make<SouvenirGotTC>({"shade", "main", "main/show", "main/show/gold", "main/show/vip"});
    got->goldText = got->GetNode()->Find("main/show/gold")->AddComponent<engine::Text>();
    got->ewaiVIPText = got->GetNode()->Find("main/show/vip")->AddComponent<engine::Text>();
    got->OpenWindow(nullptr, "月牙泉", 1000000, [] {});
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, INT_MAX);
}

TEST_F(LevelPopupsTest, TheSouvenirPopupPaysAVipShareAndClosesOnlyAfterItsLines) {
    data_->localSaveStruct.vipDataAsset.becameVIP = true;
    CFGMananger::Instance()->CFG()->delegetDataAssset.vipSouGoldPrecentage = 0.5f;
    data_->localSaveStruct.PlayerDataAsset.goldCount = 1000;
    auto* got =
        Make<SouvenirGotTC>({"shade", "main", "main/show", "main/show/gold", "main/show/vip"});
    got->goldText = got->GetNode()->Find("main/show/gold")->AddComponent<engine::Text>();
    got->ewaiVIPText = got->GetNode()->Find("main/show/vip")->AddComponent<engine::Text>();
    int closed = 0;
    got->OpenWindow(nullptr, "月牙泉", 100, [&] { ++closed; });
    // The opening itself pays only the VIP share, 100 × 0.5 = 50, so 1000 becomes 1050. The reward
    // of 100 is shown but not added here.
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, 1050);
    EXPECT_EQ(got->goldText->GetText(), "") << "the lines type in from 1 s";
    // Refused, as the lines have not been typed yet; the same call after 1.85 s closes the pop-up.
    got->CloseWindw();
    EXPECT_EQ(closed, 0);
    StepSeconds(1.85);
    EXPECT_EQ(got->goldText->GetText(), "金币奖励：100");
    EXPECT_EQ(got->ewaiVIPText->GetText(), "VIP额外奖励：50");
    got->CloseWindw();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(got->IsOpen());
    // The accepted close has started the guide, once, and the refused one did not.
    EXPECT_EQ(static_cast<GuideCountingLevel*>(Level())->guides, 1);
}

TEST_F(LevelPopupsTest, TheSettlementButtonWorksOnceAndGoesBackToTheHall) {
    auto* result = Make<SettlementResultTC>({"obj_Show", "obj_ZheZhao"});
    result->OpenSucWindow({{true, 2, 1}, {false, 4, -1}}, {true, true});
    EXPECT_TRUE(result->IsOpen());
    EXPECT_EQ(result->resultList.size(), 2u);
    result->Z_BtnClick_Get();
    // The second press has to do nothing, so the return to the hall is logged a single time.
    result->Z_BtnClick_Get();
    StepFrames(2);
    EXPECT_EQ(log_.Count("全部完成返回大厅!"), 1u);
}

}  // namespace
