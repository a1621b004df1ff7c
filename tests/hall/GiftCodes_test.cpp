// The settings window's gift-code entry against a local gift-code server:
// the press, the wait, the grants and the reward window.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/DataManager.h"
#include "engine/ui/Text.h"
#include "hall/room/HallRoomService.h"
#include "hall/settings/CDKRewardWindow.h"
#include "hall/settings/CheckCDKWindow.h"
#include "hall/settings/SettingWindow.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "platform/AdressMsg.h"
#include "tests/hall/HallServiceRig.h"
#include "tests/level/windows/HallWindowRig.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using qvtest::LocalHttpServer;
namespace sb = qvtest::scene;

constexpr int kButton = 1, kField = 2, kFieldText = 3;
// Ids for the window that shows while a code is being checked: component, panel, mask and text.
constexpr int kCheck = 4, kCheckMain = 5, kCheckMask = 6, kCheckText = 7;
constexpr int kReward = 8, kRewardMain = 9, kRewardMask = 10;
// Small on purpose for the last test, which hands over four rewards to see what happens to the one
// without a cell.
constexpr int kCells = 3;
// Each cell adds its index to these bases, so cell 2 has ids 22, 32, 42 and 52. The gaps of ten
// leave room for ten cells; with more, one range would run into the next.
constexpr int kCell = 20, kIcon = 30, kName = 40, kCount = 50;  // + cell index
// Used both to register the server's handler and to build the address the game calls, so the two
// cannot drift apart.
constexpr const char* kPath = "/API/morvadel2/ExchangeCode";

// Builds the settings window with the check and reward windows nested inside it. Fields refer to
// parts by id, so a field may name a part that is only added further down.
std::string SettingTemplate() {
    sb::Obj check = sb::Ui("CheckCDK", {sb::Comp("CheckCDKWindow")
                                            .Id(kCheck)
                                            .Field("main", sb::Ref(kCheckMain))
                                            .Field("zhezhao", sb::Ref(kCheckMask))
                                            .Field("txt_Info", sb::Ref(kCheckText))});
    // Mask and panel start inactive in both nested windows, so a test that finds one active knows
    // that the window was shown.
    check.Child(sb::Ui("zhezhao").Id(kCheckMask).Active(false));
    check.Child(sb::Ui("main")
                    .Id(kCheckMain)
                    .Active(false)
                    .Child(sb::Ui("txt", {sb::Comp("Text").Id(kCheckText)})));
    // Collects the cell ids in creation order. This becomes the order of the reward window's
    // items, which is the order ShownCells() reports.
    std::vector<int> cells;
    sb::Obj list = sb::Ui("list");
    for (int i = 0; i < kCells; ++i) {
        cells.push_back(kCell + i);
        list.Child(
            sb::Ui("item" + std::to_string(i), {sb::Comp("CDKRewardItem")
                                                    .Id(kCell + i)
                                                    .Field("img_Icon", sb::Ref(kIcon + i))
                                                    .Field("txt_IconName", sb::Ref(kName + i))
                                                    .Field("txt_IconCount", sb::Ref(kCount + i))})
                .Child(sb::Ui("icon", {sb::Comp("Image").Id(kIcon + i)}))
                .Child(sb::Ui("name", {sb::Comp("Text").Id(kName + i)}))
                .Child(sb::Ui("count", {sb::Comp("Text").Id(kCount + i)})));
    }
    sb::Obj reward = sb::Ui("CDKReward", {sb::Comp("CDKRewardWindow")
                                              .Id(kReward)
                                              .Field("main", sb::Ref(kRewardMain))
                                              .Field("zhezhao", sb::Ref(kRewardMask))
                                              .Field("items", sb::Refs(cells))});
    reward.Child(sb::Ui("zhezhao").Id(kRewardMask).Active(false));
    reward.Child(sb::Ui("main").Id(kRewardMain).Active(false).Child(list));
    return hallwindows::WindowTemplate(
        "SettingWindow", 1,
        {{"_RedemptionCodeButton", sb::Ref(kButton)},
         {"_InputField", sb::Ref(kField)},
         {"checkWindow", sb::Ref(kCheck)},
         {"rewardWindow", sb::Ref(kReward)}},
        {hallwindows::LabelledButton("btn_Sure", kButton),
         sb::Ui("input",
                {sb::Comp("TextField").Id(kField).Field("textComponent", sb::Ref(kFieldText))})
             .Child(sb::Ui("txt", {sb::Comp("Text").Id(kFieldText)})),
         check, reward});
}

// Runs the real redeem path over HTTP. A test sets the answer with Reply(), presses with Redeem(),
// then steps frames in AwaitAnswer() until the window has dealt with it. The answer is shared with
// the server's handler, so it is only touched under mutex_.
class GiftCodesTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutWindow("TipsPopUps", hallwindows::ToastTemplate(60, 61, 62, 63));
        PutWindow("Setting", SettingTemplate());
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        factory_->_settingWindowObj = "Hall/Setting";
        hallrig::MakeHallService();
        StepFrames(1);

        window_ = factory_->GetSettingWindow<SettingWindow>();
        ASSERT_TRUE(window_ && window_->checkWindow && window_->rewardWindow);
        auto texture = std::make_shared<engine::Texture>(engine::Texture{"r.png", 64, 64});
        // One icon per reward type, 0 to 6, stored at the type's own index. A type without an icon
        // here could not be shown in a cell.
        for (int t = 0; t < 7; ++t)
            window_->rewardWindow->sp_Icons.push_back(std::make_shared<engine::Sprite>(
                "r:" + std::to_string(t), texture, engine::Rect{0, 0, 8, 8}));
        // Opening attaches the redeem listener and records "shezhi -1", which is why that event
        // leads the lists expected below.
        window_->OpenWindow();

        // Reads reply_ when a request arrives, not when the handler is registered, so a test can
        // change the answer between two codes.
        server_.On(kPath, [this](const LocalHttpServer::Request&) {
            std::lock_guard lock(mutex_);
            return reply_;
        });
        ASSERT_TRUE(server_.Start());
        sdk_->GetAdressMsg()->CDKURL = server_.Url(kPath);
    }

    // Call this before Redeem(): the request gets whatever answer is stored at the moment it
    // reaches the server.
    void Reply(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        reply_ = {status, std::move(body), "application/json"};
    }
    // Types the code and presses redeem as a player would.
    void Redeem(const std::string& code) {
        window_->_InputField->SetText(code);
        window_->_RedemptionCodeButton->Clicked().Invoke();
    }
    // Steps until the check is over (or a time-out).
    void AwaitAnswer() {
        // The server answers in real time while the game advances by frames, so each round sleeps
        // 2 ms and then steps one frame. After 3000 rounds, at least six seconds, it gives up and
        // the check below fails instead of the test hanging.
        for (int i = 0; i < 3000 && window_->isConnecting; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            StepFrames(1);
        }
        EXPECT_FALSE(window_->isConnecting);
    }
    // Gives the text last put in the toast, or an empty string if there is no toast window or
    // text.
    std::string Toast() {
        TipsPopUpsWindow* tip = factory_->GetTipsPopUpsWindow();
        return tip && tip->_infoContent ? tip->_infoContent->GetText() : std::string();
    }
    // "name count" of every shown cell, in cell order.
    std::vector<std::string> ShownCells() {
        // Hidden cells are skipped, so a position in the result is not a cell index: with cells 0
        // and 1 hidden, cell 2 comes first.
        std::vector<std::string> out;
        for (auto& cell : window_->rewardWindow->items)
            if (cell->GetNode()->ActiveSelf())
                out.push_back(cell->txt_IconName->GetText() + " " + cell->txt_IconCount->GetText());
        return out;
    }
    bool RewardShown() { return window_->rewardWindow->main->ActiveSelf(); }
    LocalSaveStruct& Save() { return data_->localSaveStruct; }

    SettingWindow* window_ = nullptr;
    LocalHttpServer server_;
    std::mutex mutex_;
    LocalHttpServer::Reply reply_;
};

TEST_F(GiftCodesTest, AValidCodeGrantsGoldAndStaminaAndShowsBothCells) {
    Save().PlayerDataAsset.goldCount = 100;
    Save().PlayerDataAsset.physicalStrengthCount = 10;
    // Types and counts are comma-separated lists paired by position: type 1 (gold) gets 500 and
    // type 2 (stamina) gets 3. That makes 100 + 500 = 600 and 10 + 3 = 13 below.
    Reply(R"({"isCanGetReward":true,"rewardType":"1,2","rewardCount":"500,3"})");
    Redeem("GIFT-1");
    // No frame has been stepped since the press, so the flag, the panel and the mask must all be
    // set within the click itself.
    EXPECT_TRUE(window_->isConnecting);
    EXPECT_TRUE(window_->checkWindow->main->ActiveSelf());
    EXPECT_TRUE(window_->checkWindow->zhezhao->ActiveSelf());
    AwaitAnswer();

    ASSERT_EQ(server_.Received().size(), 1u);
    // The code travels in the request's JSON body under "cdkCode".
    EXPECT_NE(server_.Received()[0].body.find(R"("cdkCode":"GIFT-1")"), std::string::npos);
    EXPECT_EQ(Save().PlayerDataAsset.goldCount, 600);
    EXPECT_EQ(Save().PlayerDataAsset.physicalStrengthCount, 13);
    EXPECT_FALSE(window_->checkWindow->main->ActiveSelf());
    EXPECT_TRUE(RewardShown());
    EXPECT_TRUE(window_->rewardWindow->zhezhao->ActiveSelf());
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"金币 500", "体力 3"}));
    // The first cell holds type 1, so it must carry the sprite at index 1 and not the one at its
    // own index 0.
    EXPECT_EQ(window_->rewardWindow->items[0]->img_Icon->GetSprite(),
              window_->rewardWindow->sp_Icons[1]);
    // A granted code is cleared from the field, whereas a refused one stays there for the player
    // to correct.
    EXPECT_EQ(window_->_InputField->GetText(), "");
    // The grant's event carries both lists as the server sent them, joined by a slash.
    EXPECT_EQ(Events(), (std::vector<std::string>{"shezhi -1", "dhm_sy 1,2/500,3"}));

    window_->rewardWindow->Z_OnClickClose();
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(window_->rewardWindow->zhezhao->ActiveSelf());
}

TEST_F(GiftCodesTest, EveryOtherTypeGrantsItsSaveCounter) {
    LocalSaveStruct& s = Save();
    s.PlayerBasicDataAsset.freeAdvertising = 1;
    s.delegationDataAsset.magnifyingGlassCount = 5;
    s.theaterDataAsset.theaterAddTimesCount = 0;
    s.delegationDataAsset.remainingDelegationTimesToday = 2;
    // Recruits are measured as growth, so the test does not depend on how many staff the save
    // starts with.
    const size_t staff = s.RecuitmentDataAssetNew.alreadyRecruitedPersonIDs.size();
    // Type 0 raises free ads from 1 to 3, type 3 the magnifying glasses from 5 to 9, and type 4
    // the theatre times from 0 to 6.
    Reply(R"({"isCanGetReward":true,"rewardType":"0,3,4","rewardCount":"2,4,6"})");
    Redeem("A");
    AwaitAnswer();
    // Type 5 raises today's delegations from 2 to 5, and type 6 adds two recruits. Two codes are
    // needed because five types would not fit on three cells.
    Reply(R"({"isCanGetReward":true,"rewardType":"5,6","rewardCount":"3,2"})");
    Redeem("B");
    AwaitAnswer();

    EXPECT_EQ(s.PlayerBasicDataAsset.freeAdvertising, 3);
    EXPECT_EQ(s.delegationDataAsset.magnifyingGlassCount, 9);
    EXPECT_EQ(s.theaterDataAsset.theaterAddTimesCount, 6);
    EXPECT_EQ(s.delegationDataAsset.remainingDelegationTimesToday, 5);
    EXPECT_EQ(s.RecuitmentDataAssetNew.alreadyRecruitedPersonIDs.size(), staff + 2);
    // A second reward replaces the first one's cells.
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"委托 3", "代购小人 2"}));
}

TEST_F(GiftCodesTest, RefusalsToastAndKeepTheCode) {
    struct Case {
        const char* name;
        std::string reply;
        int status;
        const char* toast;
    };
    // A refusal shows the server's own message, or a default text when that is empty. An unknown
    // type ends in the same default even though the server approved the code, and a failed request
    // has a text of its own.
    const std::vector<Case> cases = {
        {"server message", R"({"isCanGetReward":false,"errorMsg":"兑换码已使用"})", 200,
         "兑换码已使用"},
        {"empty message", R"({"isCanGetReward":false,"errorMsg":""})", 200, "兑换码无效"},
        {"unknown type", R"({"isCanGetReward":true,"rewardType":"9","rewardCount":"1"})", 200,
         "兑换码无效"},
        {"server error", "{}", 500, "网络错误！"},
    };
    // Taken once before the loop and compared after it, so one check covers all the cases
    // together.
    const int gold = Save().PlayerDataAsset.goldCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(c.reply, c.status);
        Redeem("BAD");
        AwaitAnswer();
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(window_->_InputField->GetText(), "BAD");
        EXPECT_FALSE(window_->checkWindow->main->ActiveSelf());
        EXPECT_FALSE(RewardShown());
    }
    EXPECT_EQ(Save().PlayerDataAsset.goldCount, gold);
    EXPECT_EQ(Events(), std::vector<std::string>{"shezhi -1"});  // the opening's only

    // With no address configured, the press still has to end the check and explain itself in a
    // toast.
    sdk_->GetAdressMsg()->CDKURL.clear();
    Redeem("BAD");
    AwaitAnswer();
    EXPECT_EQ(Toast(), "无兑换码校验地址");
}

TEST_F(GiftCodesTest, AnEmptyCodeOrASecondPressSendsNoRequest) {
    // An empty code is turned away before the check window opens, so neither the flag nor the
    // panel changes.
    Redeem("");
    EXPECT_EQ(Toast(), "请不要输入空的兑换码");
    EXPECT_FALSE(window_->isConnecting);
    EXPECT_FALSE(window_->checkWindow->main->ActiveSelf());

    Reply(R"({"isCanGetReward":false,"errorMsg":"no"})");
    Redeem("X");
    StepSeconds(0.3);
    Redeem("Y");  // still checking
    AwaitAnswer();
    // Leaves time for a second request to arrive, if one had been sent, before the requests are
    // counted. The body then shows that the one received was for "X", not "Y".
    StepSeconds(1);
    ASSERT_EQ(server_.Received().size(), 1u);
    EXPECT_NE(server_.Received()[0].body.find(R"("cdkCode":"X")"), std::string::npos);
}

TEST_F(GiftCodesTest, ClosingTheSettingsDropsTheRedeemListener) {
    window_->CloseWindow();
    window_->_InputField->SetText("X");
    // The field holds a code, so an empty entry cannot be the reason nothing starts: the closed
    // window no longer listens.
    window_->_RedemptionCodeButton->Clicked().Invoke();
    EXPECT_FALSE(window_->isConnecting);
    window_->OpenWindow();
    window_->_RedemptionCodeButton->Clicked().Invoke();
    EXPECT_TRUE(window_->isConnecting);
    // Sees the check through to its end, so the test does not finish with a request still under
    // way.
    AwaitAnswer();
}

TEST_F(GiftCodesTest, TheWaitingTextAddsAFullStopEveryStepAndWraps) {
    CheckCDKWindow* wait = window_->checkWindow.Get();
    wait->Show();
    const std::string base = "兑换码校验中,请稍等";
    EXPECT_EQ(wait->txt_Info->GetText(), base);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Each wait has to cross exactly one text change. The stops then go 1, 2, 3 and back to 0.
        StepSeconds(0.46);
        seen.push_back(wait->txt_Info->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{base + "。", base + "。。", base + "。。。", base}));
    wait->Hide();
    // Longer than one step, so a text still running after Hide() would have gained a full stop by
    // now.
    StepSeconds(0.5);
    EXPECT_EQ(wait->txt_Info->GetText(), base);
    EXPECT_FALSE(wait->isOpenTC);
    wait->Show();  // starts over
    EXPECT_EQ(wait->index, 0);
}

TEST_F(GiftCodesTest, TheRewardWindowHidesCellsItCannotFill) {
    CDKRewardWindow* w = window_->rewardWindow.Get();
    // Index 3 is the magnifying glass's type, so this leaves a known type without a picture.
    w->sp_Icons[3] = nullptr;  // no icon for the magnifying glass
    // Reward i goes to cell i with no closing of gaps. Type 3 has no icon and type 9 is unknown,
    // so cells 0 and 1 are hidden, and only cell 2 shows, with type 5 and count 4.
    w->Show({"3", "9", "5", "1"}, {"1", "2", "4", "7"});
    // Four rewards on three cells: the fourth has no cell.
    EXPECT_EQ(ShownCells(), std::vector<std::string>{"委托 4"});
    EXPECT_FALSE(w->items[0]->GetNode()->ActiveSelf());
    // Four rewards on three cells leave one over, and that one is reported in the log.
    EXPECT_TRUE(log_.Contains("1 rewards past the window's 3 cells not shown"));
    // Type 2 has no matching count, so its cell stays hidden while the first is filled. The window
    // itself still opens.
    w->Show({"0", "2"}, {"5"});  // a count short
    EXPECT_EQ(ShownCells(), std::vector<std::string>{"免广告卡 5"});
    EXPECT_TRUE(RewardShown());
}

}  // namespace
