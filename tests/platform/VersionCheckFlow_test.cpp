#include "platform/VersionCheckFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "tests/platform/SDKManangerFixture.h"

namespace {

constexpr int kVersionCheck = 3;
constexpr int kLogin = 5;

class VersionCheckFlowTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        // If the server cannot start, this assertion ends the set-up and GoogleTest does not run
        // the test body.
        ASSERT_TRUE(StartServer());
        StartApp();
        sdk_->OnStart(loginBtn_, {}, {});
        Chain().nowFlow = kVersionCheck;
    }
    // Runs the version check (and the update step after it) until the chain
    // reaches the login or a box shows.
    bool Check() {
        Chain().OnFlowProcess();
        // A failed check stays on its step behind a box, so waiting for the step to change would
        // not be enough. A box that is already open also ends the wait at once, so a test that
        // checks twice has to close the old one first.
        return StepUntil(
            [&] { return Chain().nowFlow != kVersionCheck || !MessageBox::Showed().empty(); });
    }
};

TEST_F(VersionCheckFlowTest, TheStandInsReplyFillsTheRecordsAndSetsTheClock) {
    Script(R"({"VersionCheck": {"merge": {"time": 1700000000}}})");
    ASSERT_TRUE(Check());
    EXPECT_EQ(Chain().nowFlow, kLogin);
    EXPECT_EQ(HallTimeService::Instance()->GetStartTime(), 1700000000);
    const GameSelfDataCFG& g = *sdk_->GetGameSelfData();
    EXPECT_EQ(g.GetShowLevelCount(), 34);
    EXPECT_EQ(g.maxSeeAdCount, 100);
    EXPECT_TRUE(g.isOpenOppMoreBtn && g.isShowConversionBtn && g.isOpenChangeLanguageBtn &&
                g.isOpenDelegetFlashBtn);
    EXPECT_TRUE(sdk_->GetUpdateMsg()->isCanEnterGame);
    const AdressMsg& a = *sdk_->GetAdressMsg();
    EXPECT_EQ(a.updateSourceURL, server_->Origin() + "/content");
    EXPECT_EQ(a.findPlayerDataURL, Api("GetUserData"));
    EXPECT_EQ(a.snedPlayerDataURL, Api("UploadUserData"));
    EXPECT_EQ(a.CDKURL, Api("ExchangeCode"));
    // The request is logged as its exact JSON text, with all three values as strings.
    EXPECT_TRUE(log_.Contains(
        R"(==============>版本信息校验{"VersionCheck":{"versionID":"1.0.0","gameId":"5","channelId":"0"}})"));
    EXPECT_TRUE(log_.Contains("版本更新数据检验信息:"));
}

TEST_F(VersionCheckFlowTest, AddressesThatAreNotHttpsOrLoopbackAreRefused) {
    // Plain http to a remote host, a scheme other than http or https even on loopback, and a
    // loopback address carrying a user name are refused. The https address and http to localhost
    // pass.
    Script(R"({"VersionCheck": {"merge": {
        "getuserdataUrl": "http://203.0.113.7:9096/API/morvadel2/GetUserData",
        "dataassetUrl": "ftp://127.0.0.1/up",
        "apkdownloadurl": "http://user:pw@127.0.0.1/app.apk",
        "exchangecodeurl": "https://codes.qorvadine.example/API/ExchangeCode",
        "updateUrl": "http://localhost:9/content"}}})");
    ASSERT_TRUE(Check());
    const AdressMsg& a = *sdk_->GetAdressMsg();
    // Refusal works per address: the refused ones are empty while the two accepted ones from the
    // same reply are stored.
    EXPECT_EQ(a.findPlayerDataURL, "");
    EXPECT_EQ(a.snedPlayerDataURL, "");
    EXPECT_EQ(a.apkDownLoadMsg, "");
    EXPECT_EQ(a.CDKURL, "https://codes.qorvadine.example/API/ExchangeCode");
    EXPECT_EQ(a.updateSourceURL, "http://localhost:9/content");
    EXPECT_TRUE(log_.Contains("版本信息地址被拒绝:getuserdataUrl"));
    EXPECT_TRUE(log_.Contains("版本信息地址被拒绝:dataassetUrl"));
    // The log names the refused member and must not repeat the refused host, so every refusal line
    // is searched for it.
    for (const auto& line : log_.Lines()) {
        if (line.text.find("版本信息地址被拒绝") != std::string::npos) {
            EXPECT_EQ(line.text.find("203.0.113.7"), std::string::npos) << line.text;
        }
    }
}

TEST_F(VersionCheckFlowTest, AFailedCheckOffersRetryAndRetryGoesOn) {
    // The error status is served once, so the retry gets the usual reply.
    Script(R"({"VersionCheck": {"status": 500, "times": 1}})");
    ASSERT_TRUE(Check());
    std::shared_ptr<MessageBox> box = BoxSaying("获取版本信息失败，请保持网络通畅！");
    ASSERT_TRUE(box);
    EXPECT_EQ(Caption(box, MessageBox::kOkTextPath), "重试");
    EXPECT_EQ(Caption(box, MessageBox::kNoTextPath), "退出");
    EXPECT_TRUE(log_.Contains("Error>>>>>>>>>>>:"));
    // The chain waits on the same step while the box is open, so the retry repeats that step.
    EXPECT_EQ(Chain().nowFlow, kVersionCheck);
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kOkButtonPath)));
    ASSERT_TRUE(StepUntilFlow(kLogin));
}

TEST_F(VersionCheckFlowTest, WithTheServerGoneTheBoxQuitsOnRequest) {
    // Here the request itself fails instead of returning an error status, and the player sees the
    // same box.
    server_->Stop();
    ASSERT_TRUE(Check());
    std::shared_ptr<MessageBox> box = BoxSaying("获取版本信息失败，请保持网络通畅！");
    ASSERT_TRUE(box);
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kNoButtonPath)));
    // Quitting from this box is a request to the engine, and the chain does not advance.
    EXPECT_TRUE(E().QuitRequested());
    EXPECT_EQ(Chain().nowFlow, kVersionCheck);
}

// A reply the check cannot go on with fails the check: the retry box, the
// records and the clock untouched; a retry with a good reply goes on.
TEST_F(VersionCheckFlowTest, AReplyWithoutWhatTheCheckNeedsShowsTheRetryBox) {
    struct Case {
        const char* name;
        const char* script;
    };
    // The first two bodies are not a JSON object at all; the others have canin absent, null or of
    // a type that cannot be read as a flag. The null case also carries a good time, which shows
    // that the clock is not set from a rejected reply.
    const Case cases[] = {
        {"not JSON", R"({"VersionCheck": {"body": "<html>busy</html>"}})"},
        {"an array", R"({"VersionCheck": {"body": "[{\"canin\":true}]"}})"},
        {"an empty object", R"({"VersionCheck": {"body": "{}"}})"},
        {"no canin", R"({"VersionCheck": {"merge": {"canin": null, "time": 1700000000}}})"},
        {"canin an object", R"({"VersionCheck": {"merge": {"canin": {"v": true}}}})"},
    };
    // Declared outside the loop because the box of the last case is the one tapped for the retry.
    std::shared_ptr<MessageBox> box;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box of the preceding case has to go first; otherwise Check would take it for the new
        // one and return before the reply came.
        MessageBox::CloseAll();
        Script(c.script);
        ASSERT_TRUE(Check());
        box = BoxSaying(VersionCheckFlow::kFailedText);
        ASSERT_TRUE(box);
        EXPECT_EQ(Caption(box, MessageBox::kOkTextPath), "重试");
        EXPECT_EQ(Caption(box, MessageBox::kNoTextPath), "退出");
        EXPECT_EQ(Chain().nowFlow, kVersionCheck);
        EXPECT_EQ(sdk_->GetGameSelfData()->GetShowLevelCount(), 34);
        EXPECT_EQ(sdk_->GetAdressMsg()->findPlayerDataURL, "");
        EXPECT_FALSE(sdk_->GetUpdateMsg()->isCanEnterGame);
        EXPECT_NE(HallTimeService::Instance()->GetStartTime(), 1700000000);
        EXPECT_TRUE(log_.Contains("版本信息不可用:"));
        EXPECT_EQ(Sdk().CountCalls("exit"), 0);
    }
    // The text "1" counts as permission to enter. The script is replaced while the retry box is
    // still open, so the tap below fetches the new reply.
    Script(R"({"VersionCheck": {"merge": {"canin": "1"}}})");
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kOkButtonPath)));
    ASSERT_TRUE(StepUntilFlow(kLogin));
    EXPECT_EQ(sdk_->GetAdressMsg()->findPlayerDataURL, Api("GetUserData"));
}

// The server's two texts reach the boxes as plain text, and a 1 MiB one is
// cut to the box (and to 2 KiB in the log).
TEST_F(VersionCheckFlowTest, TheServersTextsAreShownPlainAndCutToTheBox) {
    // One tag sits inside the brackets of another, so a single plain removal would leave a
    // remainder behind. The box must still show just the words.
    Script(R"({"VersionCheck": {"merge": {"ishaveupdate": true, "canin": false,
        "updateMesg": "<color=#FF0000>新</color><<b>b>版本",
        "inReason": "<size=80><b>维护</b></size>中"}}})");
    ASSERT_TRUE(Check());
    std::shared_ptr<MessageBox> offer = BoxSaying("新版本");
    ASSERT_TRUE(offer);
    // Declining the offer brings up the entry box, since canin is false, and its text has to be
    // stripped too.
    ASSERT_TRUE(Tap(BoxButton(offer, MessageBox::kNoButtonPath)));
    ASSERT_TRUE(BoxSaying("维护中"));

    // The open box and the chain's position would each end the next Check at once, so both are
    // reset before the second run.
    MessageBox::CloseAll();
    Chain().nowFlow = kVersionCheck;
    Script(R"({"VersionCheck": {"merge": {"ishaveupdate": true,
        "updateMesg": "<color=#FF0000>很长的更新</color><b>说明</b> "},
        "repeat": {"updateMesg": 30000}}})");
    ASSERT_TRUE(Check());
    ASSERT_EQ(MessageBox::Showed().size(), 1u);
    const std::string shown = Caption(MessageBox::Showed().front(), MessageBox::kContentPath);
    EXPECT_EQ(shown.find('<'), std::string::npos);
    // rfind with position 0 can match only at the start, so this is a starts-with test. The prefix
    // runs into the second repetition, which shows that the tags are gone there as well.
    EXPECT_EQ(shown.rfind("很长的更新说明 很长的", 0), 0u) << shown;
    EXPECT_LT(shown.size(), 1000u);
    // Only the shown caption is cut short; the record still holds a very long text.
    EXPECT_GT(sdk_->GetUpdateMsg()->updateMsg.size(), 500000u);
    // The limit lies a little above the 2048 bytes of 2 KiB, which leaves room for what a log line
    // adds around the text.
    for (const auto& line : log_.Lines()) EXPECT_LT(line.text.size(), 2200u);
    EXPECT_TRUE(log_.Contains("更新信息:<color=#FF0000>很长的更新</color>"));
}

// A map count of 40 comes back as 34, the text "12" as 12, and "many" or a missing open_map as 0.
// The two flags are read differently: exchangecode is set by 1 as a number or a text but not by
// "TRUE", while canin also takes true, "true" and "True". "yes" does not let the player in.
TEST(VersionCheckReply, MembersAreReadLeniently) {
    struct Case {
        const char* reply;
        int shownCities;
        bool conversionBtn;
        bool canEnter;
        // Rows that leave this out are usable replies; only the unusable ones spell it out.
        bool usable = true;
    };
    // An unusable reply stores nothing: the defaults stay.
    const std::vector<Case> cases = {
        {R"({"open_map":{"mapcount":40,"exchangecode":"1"},"canin":true})", 34, true, true},
        {R"({"open_map":{"mapcount":"12","exchangecode":1},"canin":"True"})", 12, true, true},
        {R"({"open_map":{"mapcount":0,"exchangecode":"TRUE"},"canin":"yes"})", 0, false, false},
        {R"({"open_map":{"mapcount":"many"},"canin":1})", 0, false, true},
        {R"({"canin":"true"})", 0, false, true},
        {R"({"canin":false})", 0, false, false},
        {R"([])", 34, true, false, false},
        {R"({"open_map":{"mapcount":3}})", 34, true, false, false},
        {R"({"canin":null})", 34, true, false, false},
        {R"({"canin":[true]})", 34, true, false, false},
    };
    for (const Case& c : cases) {
        // Fresh records for each row, so a default that an unusable reply left alone cannot be
        // mistaken for a value written by an earlier row.
        GameSelfDataCFG g;
        UpdateMsg u;
        AdressMsg a;
        auto parsed = engine::JsonValue::Parse(c.reply);
        // Each row has to be valid JSON, because ReadReply takes a parsed value; text that does
        // not parse is covered by the retry test.
        ASSERT_TRUE(parsed) << c.reply;
        EXPECT_EQ(VersionCheckFlow::ReadReply(parsed.value, g, u, a), c.usable) << c.reply;
        EXPECT_EQ(g.GetShowLevelCount(), c.shownCities) << c.reply;
        EXPECT_EQ(g.isShowConversionBtn, c.conversionBtn) << c.reply;
        EXPECT_EQ(u.isCanEnterGame, c.canEnter) << c.reply;
    }
}

// The server time is read as 64 bits, as a number or a numeric text.
TEST_F(VersionCheckFlowTest, TheServerTimeIsReadAsSixtyFourBits) {
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a narrower read could
    // not return it. It is sent as a text here, while the first test sends a number.
    Script(R"({"VersionCheck": {"merge": {"time": "4000000000"}}})");
    ASSERT_TRUE(Check());
    EXPECT_EQ(HallTimeService::Instance()->GetStartTime(), 4000000000LL);
}

TEST(VersionCheckServerSetting, OnlyHttpsOrLoopbackIsTaken) {
    EXPECT_TRUE(SDKMananger::SetServerBase("http://127.0.0.1:9100/"));
    // The trailing slash is dropped, so joining a path that begins with one does not double it.
    EXPECT_EQ(SDKMananger::ServerBase(), "http://127.0.0.1:9100");
    // A newly built record derives its check address from the base in force at that moment.
    EXPECT_EQ(GameSelfDataCFG().versionCheckURL,
              "http://127.0.0.1:9100/API/morvadel2/VersionCheck");
    EXPECT_FALSE(SDKMananger::SetServerBase("http://203.0.113.7:9096"));
    EXPECT_TRUE(SDKMananger::SetServerBase("https://api.qorvadine.example"));
    EXPECT_FALSE(SDKMananger::SetServerBase("not an address"));
    // The refused text before this line left the last accepted base in place.
    EXPECT_EQ(SDKMananger::ServerBase(), "https://api.qorvadine.example");
    // The base is static and outlives this test, so the default is put back for the tests that
    // follow.
    SDKMananger::SetServerBase(SDKMananger::kDefaultServerBase);
}

}  // namespace
