/*
 * Drives the SDKMananger bridge and its start-up chain from the outside: the tests tap real UI
 * nodes, step frames and feed JSON messages, then check the flow number, the recorded SDK calls,
 * the log and the save. Control goes from RunChain through the numbered flows, pausing wherever an
 * answer from the player, the SDK or the server is due. The SDK and the server are scripted, so a
 * failure or a delay has to be set up before the step that meets it. The later tests skip the
 * chain and call the bridge directly for message parsing, ads, analytics and gift codes.
 */
#include "platform/SDKMananger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/system/Application.h"
#include "engine/ui/Toggle.h"
#include "platform/PrviacyTC.h"
#include "tests/platform/SDKManangerFixture.h"

namespace {

// Reads in binary so the bytes come back without newline translation. A file that can't be opened
// gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SDKManangerTest : public sdktest::SdkTest {
protected:
    // Call this before RunChain. With the key at 1 the chain passes the consent flow without a
    // popup; otherwise it stops there at flow 1.
    void GiveConsent() { engine::Preferences::Instance().SetInt(PrviacyTC::kConsentKey, 1); }
    // The stand-in's answer as the Android side would deliver it.
    void Deliver(const std::string& message) {
        // The message is addressed by receiver name, not handed to sdk_ directly, so it takes the
        // same route as a real callback. The frame after it gives a queued message time to arrive
        // before the caller checks.
        engine::AndroidBridge::Send(SDKMananger::kReceiverName, message);
        StepFrames(1);
    }
    // The id is the first 32 characters of the guest file; whatever follows is cut off. A missing
    // file gives an empty id, since substr from position 0 is valid on an empty string.
    std::string GuestId() const {
        return ReadFile(folder_.Dir() / engine::DesktopSdk::kGuestFile).substr(0, 32);
    }
    // Matches a fragment anywhere in a line. An empty fragment matches any line, so an id that was
    // read as empty makes the absence checks fail instead of passing unnoticed.
    bool Logged(std::string_view fragment) const {
        for (const auto& line : log_.Lines())
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }
};

// A first start: consent, SDK start-up, version check, login by tap and the
// cloud-save query, in that order, ending in LoadAd and the caller's handler.
TEST_F(SDKManangerTest, AFreshInstallRunsTheSevenFlowsInOrder) {
    ASSERT_TRUE(StartServer());
    StartApp();
    RunChain();

    // Flow 2 waits for the player; the SDK hears nothing of the player yet.
    EXPECT_EQ(Chain().nowFlow, 1);
    // nowFlow counts from zero, so the value 1 is the second flow and 6 the last of the seven.
    engine::Node* popup = Find("PrviacyTC");
    ASSERT_NE(popup, nullptr);
    auto* tc = popup->GetComponent<PrviacyTC>();
    ASSERT_TRUE(tc && tc->toogle && tc->btn_Sure);
    EXPECT_EQ(Sdk().CountCalls("getChannelCode"), 0);
    EXPECT_FALSE(tc->btn_Sure->Interactable());
    ASSERT_TRUE(Tap(tc->toogle->GetNode()));
    EXPECT_TRUE(tc->btn_Sure->Interactable());
    ASSERT_TRUE(Tap(tc->toogle->GetNode()));  // unticked again
    EXPECT_FALSE(tc->btn_Sure->Interactable());
    // Tap returning true says only that the tap landed on the node. That the disabled button did
    // nothing is shown by the flow number still being 1 on the next line.
    ASSERT_TRUE(Tap(tc->btn_Sure->GetNode()));
    EXPECT_EQ(Chain().nowFlow, 1);
    ASSERT_TRUE(Tap(tc->toogle->GetNode()));
    ASSERT_TRUE(Tap(tc->btn_Sure->GetNode()));

    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(engine::Preferences::Instance().GetInt(PrviacyTC::kConsentKey), 1);
    // One accepted tap stores the consent, notifies the SDK and lets the chain go on to SDK
    // start-up. Counts of exactly 1 also catch a step that would run twice.
    EXPECT_EQ(Sdk().CountCalls("noticSDK"), 1);
    EXPECT_EQ(Sdk().CountCalls("getChannelCode"), 1);
    EXPECT_EQ(Sdk().CountCalls("init"), 1);

    // Flow 5 is the login, which waits for a tap. The version check lies before it, so the server
    // addresses are already filled in by then.
    ASSERT_TRUE(StepUntilFlow(5));
    EXPECT_TRUE(loginBtn_->GetNode()->ActiveSelf());
    EXPECT_EQ(sdk_->GetAdressMsg()->findPlayerDataURL, Api("GetUserData"));
    ASSERT_TRUE(Tap(loginBtn_->GetNode()));
    EXPECT_FALSE(loginBtn_->GetNode()->ActiveSelf());
    ASSERT_EQ(Sdk().CountCalls("signIn"), 1);
    const std::string device = engine::Application::DeviceUniqueId();
    // The request carries the full device id, whereas the log checks at the end of this test
    // require that the same id never shows up there whole.
    EXPECT_EQ(Sdk().Calls().back().args.at(0),
              R"({"GameLogin_Verification":{"deviceID":")" + device + R"("}})");

    ASSERT_TRUE(StepUntil([&] { return flowEnds_ == 1; }));
    EXPECT_EQ(loadsAtEnd_, 1);  // LoadAd runs before the caller's handler
    EXPECT_TRUE(Chain().IsEnded());

    // The whole list is compared, so an extra, missing or reordered report fails the test. Seven
    // flows give five reports, and the login's has the value -1 where the others have 0.
    std::vector<std::pair<float, std::string>> shown;
    for (const auto& p : progress_) shown.push_back({p.value, p.text});
    EXPECT_EQ(shown, (std::vector<std::pair<float, std::string>>{{0, "检测隐私弹窗中"},
                                                                 {0, "初始化SDK中"},
                                                                 {0, "版本校验中"},
                                                                 {0, "更新检测中"},
                                                                 {-1, "登录中..."}}));

    // The login's ids are the player's at the servers, and in the save, so
    // the upload is kept under this player.
    const std::string guest = GuestId();
    // The guest id serves as both player id and uuid. The device id stays a separate member of the
    // save.
    EXPECT_EQ(sdk_->GetPlayerID(), guest);
    EXPECT_EQ(sdk_->GetUUID(), guest);
    EXPECT_EQ(dm_->localSaveStruct.PlayerBasicDataAsset.playerId, guest);
    EXPECT_EQ(dm_->localSaveStruct.PlayerBasicDataAsset.deviceId, device);
    EXPECT_TRUE(log_.Contains("服务器没有存档，保留本地存档"));
    // The server had no save for this new player, so the local one stayed. Its upload must then
    // create a file named after the guest id, which proves that the id reached the save before
    // anything was sent.
    dm_->SendPlayerData();
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("发送数据————Suc!"); }));
    EXPECT_TRUE(std::filesystem::exists(serverRoot_ / "saves" / (guest + ".json")));

    EXPECT_FALSE(Logged(device));
    EXPECT_FALSE(Logged(guest));
}

TEST_F(SDKManangerTest, WithConsentStoredTheChainReachesInitWithinTheCall) {
    GiveConsent();
    StartApp();
    RunChain();
    // No frame is stepped between RunChain and this check: flows 0 and 1 finish inside the call,
    // and the chain rests at 2 until the SDK answers init.
    EXPECT_EQ(Chain().nowFlow, 2);
    EXPECT_EQ(Find("PrviacyTC"), nullptr);
    // Consent that was stored earlier is not reported to the SDK again; noticSDK belongs to the
    // moment the player accepts.
    EXPECT_EQ(Sdk().CountCalls("noticSDK"), 0);
    EXPECT_EQ(Sdk().CountCalls("getversionName"), 1);
    EXPECT_EQ(Sdk().CountCalls("init"), 1);
    EXPECT_FALSE(loginBtn_->GetNode()->ActiveSelf());
    EXPECT_TRUE(log_.Contains("已經同意過隱私"));
}

// A failed step offers 重试 and 退出; 重试 runs that step alone again.
TEST_F(SDKManangerTest, AFailedInitRetriesOnlyTheInit) {
    ASSERT_TRUE(StartServer());
    GiveConsent();
    StartApp();
    // Only the first init fails, so the retry below succeeds without further scripting.
    Sdk().FailInit(1);
    RunChain();
    // Declared outside the lambda because the wait both looks for the box and keeps it for the
    // checks that follow.
    std::shared_ptr<MessageBox> box;
    ASSERT_TRUE(StepUntil(
        [&] { return (box = BoxSaying("初始化游戏失败，请确保网络通畅后重试！")) != nullptr; }));
    EXPECT_EQ(Caption(box, MessageBox::kOkTextPath), "重试");
    EXPECT_EQ(Caption(box, MessageBox::kNoTextPath), "退出");
    // Idle frames show that the chain neither moves on nor retries by itself while the box is
    // open.
    StepFrames(5);
    EXPECT_EQ(Chain().nowFlow, 2);
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kOkButtonPath)));
    EXPECT_EQ(Sdk().CountCalls("init"), 2);
    ASSERT_TRUE(StepUntilFlow(5));
    // The channel code is asked for before init. Its count staying at 1 shows that the retry did
    // not start the chain over.
    EXPECT_EQ(Sdk().CountCalls("getChannelCode"), 1);
    EXPECT_EQ(Sdk().CountCalls("init"), 2);
}

TEST_F(SDKManangerTest, AFailedLoginShowsTheButtonAgainOnRetry) {
    ASSERT_TRUE(StartServer());
    GiveConsent();
    StartApp();
    Sdk().FailLogin(1);
    RunChain();
    ASSERT_TRUE(StepUntilFlow(5));
    ASSERT_TRUE(Tap(loginBtn_->GetNode()));
    std::shared_ptr<MessageBox> box;
    ASSERT_TRUE(StepUntil([&] { return (box = BoxSaying("登录失败请重试！")) != nullptr; }));
    // The button stays hidden under the error box. Retry only brings it back, and the second
    // signIn goes out on the player's next tap, which gives the total of 2 below.
    EXPECT_FALSE(loginBtn_->GetNode()->ActiveSelf());
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kOkButtonPath)));
    EXPECT_TRUE(loginBtn_->GetNode()->ActiveSelf());
    ASSERT_TRUE(Tap(loginBtn_->GetNode()));
    ASSERT_TRUE(StepUntil([&] { return flowEnds_ == 1; }));
    EXPECT_EQ(Sdk().CountCalls("signIn"), 2);
}

// An answer the chain is no longer waiting for changes nothing: not the
// flow, not the player's ids.
TEST_F(SDKManangerTest, ALateDuplicateSdkSuccessIsIgnored) {
    ASSERT_TRUE(StartServer());
    // Well past the few frames below on a loaded machine, within the 3 s time-out.
    Script(R"({"GetUserData": {"delayMs": 1500}})");
    GiveConsent();
    StartApp();
    RunChain();
    ASSERT_TRUE(StepUntilFlow(5));
    ASSERT_TRUE(Tap(loginBtn_->GetNode()));
    // At flow 6 the login has been accepted and the ids are set, while the delayed server answer
    // holds the chain there long enough to send the duplicates.
    ASSERT_TRUE(StepUntilFlow(6));
    const std::string player = sdk_->GetPlayerID();
    ASSERT_FALSE(player.empty());

    // The ids differ from the real ones on purpose: a duplicate that was taken would show in both
    // the bridge and the save.
    Deliver(
        R"({"type":"CallBackType_Login","msg":"true","data":{"playerID":"intruder","uuid":"x"}})");
    Deliver(R"({"type":"CallBackType_SDK_INIT","msg":"true"})");
    EXPECT_EQ(Chain().nowFlow, 6);
    EXPECT_EQ(sdk_->GetPlayerID(), player);
    EXPECT_EQ(dm_->localSaveStruct.PlayerBasicDataAsset.playerId, player);
    EXPECT_TRUE(log_.Contains("忽略SDK回调:CallBackType_Login"));
    EXPECT_TRUE(log_.Contains("忽略SDK回调:CallBackType_SDK_INIT"));

    ASSERT_TRUE(StepUntil([&] { return flowEnds_ == 1; }));
    // The same message once more after the chain has ended: the caller's handler must not run a
    // second time.
    Deliver(R"({"type":"CallBackType_Login","msg":"true"})");
    StepFrames(3);
    EXPECT_EQ(flowEnds_, 1);
}

TEST_F(SDKManangerTest, CallbackMessagesAreReadLeniently) {
    StartApp();
    struct Case {
        const char* msg;  // the JSON text of "msg"
        bool ready;
    };
    for (const Case& c : std::vector<Case>{{R"("1")", true},
                                           {R"("true")", true},
                                           {R"("True")", true},
                                           {"true", true},
                                           {"1", true},
                                           {R"("TRUE")", false},
                                           {R"("yes")", false},
                                           {R"("0")", false},
                                           {R"("")", false},
                                           {"false", false}}) {
        // Starts from the opposite of the expected value, so a message that was dropped fails the
        // check instead of passing by luck.
        sdk_->isADReady = !c.ready;
        sdk_->SDKCallBack(std::string(R"({"type":"AdIsReady","msg":)") + c.msg + "}");
        EXPECT_EQ(sdk_->isADReady, c.ready) << c.msg;
    }

    // A msg may be JSON text or a bare number: "12" and 7 both end up as numeric ids and read back
    // as text. The version stays text, since 2.3.1 is not a number.
    sdk_->SDKCallBack(R"({"type":"CallBackType_getChannelId","msg":"12"})");
    sdk_->SDKCallBack(R"({"type":"CallBackType_getGameId","msg":7})");
    sdk_->SDKCallBack(R"({"type":"CallBackType_getVersionCode","msg":"2.3.1"})");
    EXPECT_EQ(sdk_->GetChanelID(), "12");
    EXPECT_EQ(sdk_->GetGameID(), "7");
    EXPECT_EQ(sdk_->GetVersionID(), "2.3.1");
    EXPECT_TRUE(sdk_->GetPrivacyURL().ends_with("/pnrtq/privacyPolicy_12.html"));

    // Text that is no number sets the id to 0 and logs the error; the 7 from the earlier message
    // is not kept.
    sdk_->SDKCallBack(R"({"type":"CallBackType_getGameId","msg":"abc"})");
    EXPECT_EQ(sdk_->gameID, 0);
    EXPECT_TRUE(log_.Contains("convert error:"));

    // Not JSON, no type, an unknown or differently cased type: ignored.
    for (const char* odd :
         {"not json", "[1,2]", R"({"msg":"1"})", R"({"type":"adisready","msg":"1"})",
          R"({"type":"Something","msg":"1"})"}) {
        sdk_->isADReady = false;
        sdk_->SDKCallBack(odd);
        EXPECT_FALSE(sdk_->isADReady) << odd;
    }
}

TEST_F(SDKManangerTest, TheLoginRequestCarriesTheDeviceIdReadOnce) {
    StartApp();
    // The first call fetches the id from the platform and stores it in deviceID. Later calls
    // return the stored value, which is why "abc" set below is not overwritten.
    const std::string device = sdk_->DeviceID();
    EXPECT_EQ(device, engine::Application::DeviceUniqueId());
    EXPECT_EQ(sdk_->deviceID, device);
    sdk_->SetDeviceID("abc");
    EXPECT_EQ(sdk_->DeviceID(), "abc");

    // A tap outside the login flow signs nothing in.
    sdk_->OnLoginBtnClick();
    EXPECT_EQ(Sdk().CountCalls("signIn"), 0);
    // Puts the chain at the login flow by hand, since the button handler signs in only while that
    // flow is current.
    Chain().nowFlow = 5;
    sdk_->OnLoginBtnClick();
    ASSERT_EQ(Sdk().CountCalls("signIn"), 1);
    EXPECT_EQ(Sdk().Calls().back().args.at(0), R"({"GameLogin_Verification":{"deviceID":"abc"}})");
    // The log shows the first two characters and the length, so "abc" becomes ab*(3). That text
    // contains a bracket followed by a quote, which would end a plain raw string early, hence the
    // x delimiter.
    EXPECT_TRUE(log_.Contains(R"x(登录：{"GameLogin_Verification":{"deviceID":"ab*(3)"}})x"));
}

TEST_F(SDKManangerTest, ASecondBridgeIsNotRegistered) {
    SDKMananger* first = StartApp();
    // The second bridge still gets its own flows, but Instance keeps pointing to the first.
    // Destroying the second must not clear that pointer, as the last check shows.
    auto* second = engine::Node::Create("Other")->AddComponent<SDKMananger>();
    EXPECT_EQ(SDKMananger::Instance(), first);
    EXPECT_TRUE(log_.Contains("Get a second instance of this class"));
    EXPECT_NE(second->flows, nullptr);
    engine::Engine::Get().DestroyImmediate(second->GetNode());
    EXPECT_EQ(SDKMananger::Instance(), first);
}

TEST_F(SDKManangerTest, AnAdResultReachesItsRequestOnce) {
    StartApp();
    std::vector<bool> results;
    int fails = 0;
    sdk_->OnAdPlayStartFailPoint.Add([&](int, int) { ++fails; });
    // No ad is loaded yet, so the request is refused: it returns false, raises the fail event and
    // asks for a load. Its callback is not kept, which is why the AdPlayEnd below reaches nobody.
    EXPECT_FALSE(sdk_->PlayAD([&](bool r) { results.push_back(r); }, 10, 3));
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(Sdk().CountCalls("load"), 1);
    StepFrames(2);  // the stand-in answers AdIsReady
    ASSERT_TRUE(sdk_->IsReady());

    Deliver(R"({"type":"AdPlayEnd","msg":"true"})");  // no ad outstanding
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(sdk_->PlayAD([&](bool r) { results.push_back(r); }, 10, 3));
    EXPECT_EQ(Sdk().CountCalls("show"), 1);
    // The first end hands the result over and uses up the request; the second finds none. Loads
    // stand at 2 afterwards: one from the refused request and one more since, with no third for
    // the repeated end.
    sdk_->OnAdPlayEnd(true);
    sdk_->OnAdPlayEnd(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Sdk().CountCalls("load"), 2);
}

TEST_F(SDKManangerTest, AnalyticsAndGiftCodeBodies) {
    StartApp();
    // Nobody has logged in, so the player id is empty, but the member is still written.
    EXPECT_EQ(sdk_->GetInfo("shezhi", "-1"),
              R"({"playerID":"","eventID":"shezhi","countInfo":"-1"})");
    // The gift code body takes its device id from the save, not from the bridge's own deviceID.
    dm_->localSaveStruct.PlayerBasicDataAsset.deviceId = "d1";
    EXPECT_EQ(sdk_->GetSendData("ABC"),
              R"({"cdkCode":"ABC","deviceID":"d1","gameID":"5","channelID":"0"})");
    std::vector<std::string> answers;
    sdk_->TryToExchangeRosource("ABC", [&](const CDKCallBack& r) {
        EXPECT_FALSE(r.isCanGetReward);
        answers.push_back(r.errorMsg);
    });
    // Checked without stepping a frame: with no address to ask, the handler gets its refusal
    // before the call returns, and exactly once.
    EXPECT_EQ(answers, std::vector<std::string>{"无兑换码校验地址"});
}

}  // namespace
