/*
 * Drives the update step of the start-up chain with hand-set server answers and checks which
 * message box it opens and where the chain stands afterwards. Each test writes the update record,
 * calls OnFlowProcess once and answers the boxes by tapping their buttons. A forced update, an
 * optional offer with the entry gate behind it, and the silent pass to the login are covered.
 */
#include "platform/UpdateGameFlow.h"

#include <gtest/gtest.h>

#include "tests/platform/SDKManangerFixture.h"

namespace {

constexpr int kUpdate = 4;
constexpr int kLogin = 5;

class UpdateGameFlowTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        StartApp();
        sdk_->OnStart(loginBtn_, {}, {});
        // The chain is put straight on the update step, so the values a test writes take the place
        // of a server reply.
        Chain().nowFlow = kUpdate;
    }
    UpdateMsg& Msg() { return *sdk_->GetUpdateMsg(); }
};

TEST_F(UpdateGameFlowTest, AForcedUpdateWinsOverAnOfferedOne) {
    Msg().isMustUpdate = true;
    // All three flags are set together, so the forced box showing proves that it comes before both
    // the offer and the entry.
    Msg().isHaveUpdate = true;
    Msg().isCanEnterGame = true;
    Msg().updateMsg = "发现新版本";
    sdk_->GetAdressMsg()->apkDownLoadMsg = "https://dl.qorvadine.example/app.apk";
    Chain().OnFlowProcess();
    std::shared_ptr<MessageBox> box = BoxSaying("发现新版本");
    ASSERT_TRUE(box);
    EXPECT_EQ(Caption(box, MessageBox::kOkTextPath), "更新");
    EXPECT_EQ(Caption(box, MessageBox::kNoTextPath), "退出");
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kOkButtonPath)));
    ASSERT_EQ(Sdk().CountCalls("mustUpdate"), 1);
    EXPECT_EQ(Sdk().Calls().back().args.at(0), "https://dl.qorvadine.example/app.apk");
    StepFrames(3);
    EXPECT_EQ(Chain().nowFlow, kUpdate);  // the SDK's update takes over
}

TEST_F(UpdateGameFlowTest, CancellingAnOfferStillAppliesTheEntryGate) {
    Msg().isHaveUpdate = true;
    Msg().isCanEnterGame = false;
    Msg().isCanEnterGameMsg = "服务器维护中";
    Msg().updateMsg = "有新版本";
    Chain().OnFlowProcess();
    std::shared_ptr<MessageBox> offer = BoxSaying("有新版本");
    ASSERT_TRUE(offer);
    EXPECT_EQ(Caption(offer, MessageBox::kNoTextPath), "取消");
    ASSERT_TRUE(Tap(BoxButton(offer, MessageBox::kNoButtonPath)));
    // Declining the offer does not let the player in: the tap leads on to the entry check, which
    // opens a second box.
    std::shared_ptr<MessageBox> gate = BoxSaying("服务器维护中");
    ASSERT_TRUE(gate);
    EXPECT_EQ(Caption(gate, MessageBox::kOkTextPath), "退出");
    // Both captions say quit, so this box offers no way into the game.
    EXPECT_EQ(Caption(gate, MessageBox::kNoTextPath), "退出");
    ASSERT_TRUE(Tap(BoxButton(gate, MessageBox::kNoButtonPath)));
    EXPECT_EQ(Sdk().CountCalls("exit"), 1);
    EXPECT_EQ(Chain().nowFlow, kUpdate);
}

TEST_F(UpdateGameFlowTest, NoUpdateAndEntryAllowedPassesWithoutABox) {
    Msg().isCanEnterGame = true;
    Chain().OnFlowProcess();
    EXPECT_TRUE(MessageBox::Showed().empty());
    EXPECT_EQ(Chain().nowFlow, kLogin);
    EXPECT_TRUE(loginBtn_->GetNode()->ActiveSelf());
}

}  // namespace
