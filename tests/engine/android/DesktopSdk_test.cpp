#include "engine/android/DesktopSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/android/AndroidBridge.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/json/JsonValue.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using Path = std::filesystem::path;

constexpr const char* kLogin = "qmv.wubo.LoginService";
constexpr const char* kUtils = "com.qmv.common.AppUtils";
constexpr const char* kAd = "qmv.wubo.AD.RewardADService";
// A request signIn accepts: a GameLogin_Verification object holding deviceID as a string. The id
// in it is also what a test looks for in the log, where it must not appear.
constexpr const char* kLoginRequest = R"({"GameLogin_Verification":{"deviceID":"d-1234"}})";

struct Message {
    std::string type;
    std::string msg;
    // A default JsonValue when the message carried no "data".
    JsonValue data;
};

class DesktopSdkTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        Install(dir_);
        AndroidBridge::Get().AddReceiver("SDKMananger", [this](const std::string& text) {
            auto parsed = JsonValue::Parse(text);
            // ASSERT_TRUE returns from this lambda only: a text that does not parse marks the test
            // failed and adds nothing to got_, but the test body runs on.
            ASSERT_TRUE(parsed.ok) << text;
            // Points into parsed, which ends with this lambda, so the value is copied into the
            // Message.
            const JsonValue* data = parsed.value.Find("data");
            got_.push_back({parsed.value.Find("type")->ToText(), parsed.value.Find("msg")->ToText(),
                            data ? *data : JsonValue()});
        });
    }
    void TearDown() override {
        AndroidBridge::Get().SetRuntime(nullptr);  // it refers to fs_
    }

    // A new stand-in over `folder` as the bridge's Java side, as at a restart.
    DesktopSdk& Install(const Path& folder) {
        auto sdk = std::make_unique<DesktopSdk>(folder, fs_);
        sdk_ = sdk.get();
        AndroidBridge::Get().SetRuntime(std::move(sdk));
        return *sdk_;
    }
    static std::string Call(const char* cls, const char* method, std::vector<JavaArg> args = {}) {
        return AndroidBridge::CallStatic(cls, method, std::move(args));
    }
    // Messages delivered so far, then forgotten.
    std::vector<Message> Take() { return std::exchange(got_, {}); }
    // Initialises and logs in; the guest id the login answered with.
    std::string Login() {
        Call(kLogin, "init");
        Call(kLogin, "signIn", {kLoginRequest});
        StepFrames(1);
        auto m = Take();
        EXPECT_EQ(m.size(), 2u);
        // EXPECT does not stop the function, so this guards the m[1] reads below. Callers see the
        // failure as an empty id.
        if (m.size() != 2) return {};
        EXPECT_EQ(m[1].type, "CallBackType_Login");
        EXPECT_EQ(m[1].msg, "true");
        const JsonValue* uuid = m[1].data.Find("uuid");
        EXPECT_TRUE(uuid && uuid->IsString());
        EXPECT_EQ(m[1].data.Find("playerID")->ToText(), uuid ? uuid->ToText() : "");
        return uuid ? uuid->ToText() : "";
    }
    std::vector<std::string> EventLines() const {
        std::ifstream in(sdk_->EventsFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    qvtest::TempFolder dir_{"sdk"};
    FaultyFileSystem fs_;
    DesktopSdk* sdk_ = nullptr;
    std::vector<Message> got_;
};

TEST_F(DesktopSdkTest, EveryAnswerComesAFrameLaterNeverInsideTheCall) {
    struct Case {
        const char* cls;
        const char* method;
        std::vector<JavaArg> args;
        std::string returned;
        std::string type;  // empty: the call has no answer
        std::string msg;
    };
    // Row order matters. signIn answers "false" before init, so init stands ahead of it, and the
    // check on Calls()[5] below counts from zero to the signIn row. The first three methods answer
    // twice, by return value and by message.
    const std::vector<Case> cases = {
        {kUtils, "getChannelCode", {}, "0", "CallBackType_getChannelId", "0"},
        {kUtils, "getversionName", {}, "1.0.0", "CallBackType_getVersionCode", "1.0.0"},
        {kUtils, "getGameId", {}, "5", "CallBackType_getGameId", "5"},
        {"qmv.wubo.NoticeService", "noticSDK", {}, "", "", ""},
        {kLogin, "init", {}, "", "CallBackType_SDK_INIT", "true"},
        {kLogin, "signIn", {kLoginRequest}, "", "CallBackType_Login", "true"},
        {kAd, "load", {}, "", "AdIsReady", "true"},
        {kUtils, "versionUpdate", {"https://example.test/app.apk"}, "", "", ""},
        {kUtils, "mustUpdate", {"https://example.test/app.apk"}, "", "", ""},
        {kUtils,
         "send_maidian",
         {R"({"playerID":"","eventID":"shezhi","countInfo":"-1"})"},
         "",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method);
        EXPECT_EQ(Call(c.cls, c.method, c.args), c.returned);
        EXPECT_TRUE(got_.empty()) << "answered inside the call";
        StepFrames(1);
        auto m = Take();
        if (c.type.empty()) {
            // Three more frames give a late answer time to show up: m holds what came in the first
            // frame, got_ what came in these.
            StepFrames(3);
            EXPECT_TRUE(m.empty() && got_.empty());
            continue;
        }
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].type, c.type);
        EXPECT_EQ(m[0].msg, c.msg);
    }
    // Calls are recorded whether or not they have an answer, and with their full arguments. The
    // login text may be found there but not in the log.
    EXPECT_EQ(sdk_->Calls().size(), cases.size());
    EXPECT_EQ(sdk_->Calls()[5].args, (std::vector<std::string>{kLoginRequest}));
    EXPECT_FALSE(log_.Contains("d-1234")) << "login data is never logged";
}

TEST_F(DesktopSdkTest, ScriptedAdResultArrivesAfterThePlayTime) {
    struct Case {
        // Skipped and Failed both reach the game as "false"; the message does not tell them apart.
        std::optional<AdResult> queued;  // none: the configured default
        std::string msg;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "true"},
        {AdResult::Completed, "true"},
        {AdResult::Skipped, "false"},
        {AdResult::Failed, "false"},
    };
    sdk_->Settings().adSeconds = 1.5;
    Time::SetTimeScale(0);  // an ad plays on real time while the game stands still
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        // Queued ahead of the load, yet the load still succeeds: these results wait for the show.
        // Only NotReady acts on loading.
        if (c.queued) sdk_->QueueAdResult(*c.queued);
        Call(kAd, "load");
        StepFrames(1);
        ASSERT_EQ(Take().at(0).type, "AdIsReady");

        Call(kAd, "show");
        EXPECT_TRUE(sdk_->AdPlaying());
        // The ad lasts 1.5 s. At 1.45 s it must still play, and 0.1 s more makes 1.55 s, so the
        // end may fall up to 0.05 s to either side of its time without failing the test.
        StepSeconds(1.45);
        EXPECT_TRUE(got_.empty()) << "ended before its play time";
        StepSeconds(0.1);
        auto m = Take();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].type, "AdPlayEnd");
        EXPECT_EQ(m[0].msg, c.msg);
        EXPECT_FALSE(sdk_->AdPlaying());
    }
}

// NotReady is used up in one of two ways. With an ad loaded it takes that ad away and sends
// "false" without a new load call; with none loaded it waits and spoils the next load.
TEST_F(DesktopSdkTest, NotReadyWithdrawsTheLoadedAdOrFailsTheNextLoad) {
    Call(kAd, "load");
    StepFrames(1);
    EXPECT_EQ(Take().at(0).msg, "true");

    // Scripted while an ad is loaded: that ad goes away at once.
    sdk_->QueueAdResult(AdResult::NotReady);
    EXPECT_FALSE(sdk_->AdLoaded());
    StepFrames(1);
    auto m = Take();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].type, "AdIsReady");
    EXPECT_EQ(m[0].msg, "false");

    // A show with nothing loaded ends at once without reward.
    Call(kAd, "show");
    StepFrames(1);
    m = Take();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].type, "AdPlayEnd");
    EXPECT_EQ(m[0].msg, "false");

    // Scripted ahead of a load: that load finds nothing; the one after does.
    sdk_->QueueAdResult(AdResult::NotReady);
    // Both loads fall in one frame. The first uses up the scripted NotReady and the second finds
    // an ad, so the answers are "false" then "true", in call order.
    Call(kAd, "load");
    Call(kAd, "load");
    StepFrames(1);
    m = Take();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].msg, "false");
    EXPECT_EQ(m[1].msg, "true");

    EXPECT_EQ(DesktopSdk::ParseAdResult("closed"), AdResult::Skipped);
    EXPECT_EQ(DesktopSdk::ParseAdResult("not-ready"), AdResult::NotReady);
    // A spelling the parser does not know gives nullopt, not a default result; the capital letter
    // is enough for that.
    EXPECT_EQ(DesktopSdk::ParseAdResult("Completed"), std::nullopt);
}

TEST_F(DesktopSdkTest, GuestLoginIsStableAcrossRestartsOverTheSameFolder) {
    const std::string first = Login();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Login(), first);

    Install(dir_);
    EXPECT_EQ(Login(), first) << "a new stand-in over the same folder";
    // The file holds the id alone, without a line end. A file that cannot be read would compare as
    // "", which the assertion above has ruled out for the id.
    EXPECT_EQ(fs_.ReadAll(dir_ / DesktopSdk::kGuestFile).value_or(""), first);
    EXPECT_FALSE(log_.Contains(first)) << "the identity is never logged";

    const Path other = dir_ / "other";
    std::filesystem::create_directory(other);
    Install(other);
    // The request and its deviceID are the same as before, so the differing id shows that a guest
    // belongs to the folder.
    EXPECT_NE(Login(), first);

    // A damaged identity file is replaced, not trusted.
    ASSERT_TRUE(fs_.WriteAll(other / DesktopSdk::kGuestFile, "../../etc\n"));
    Install(other);
    const std::string fresh = Login();
    // The damaged text has 10 characters, so a length of 32 means a newly made id and not the
    // file's content handed back.
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_TRUE(log_.Contains("guest id file is damaged"));
}

TEST_F(DesktopSdkTest, ScriptedAndInvalidLoginsFail) {
    auto loginMsg = [&](std::string request) {
        Call(kLogin, "signIn", {std::move(request)});
        StepFrames(1);
        auto m = Take();
        return m.size() == 1 && m[0].type == "CallBackType_Login" ? m[0].msg : "<none>";
    };
    EXPECT_EQ(loginMsg(kLoginRequest), "false") << "before init";

    sdk_->FailInit();
    Call(kLogin, "init");
    // FailInit spoils one init only, so the second call in the same frame already succeeds.
    Call(kLogin, "init");
    StepFrames(1);
    auto m = Take();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].msg, "false");
    EXPECT_EQ(m[1].msg, "true") << "a retry after one scripted failure";

    // The count runs down by one for a valid request: two fail and the third succeeds. None is
    // left for the loop below, so the failures there come from the requests themselves.
    sdk_->FailLogin(2);
    EXPECT_EQ(loginMsg(kLoginRequest), "false");
    EXPECT_EQ(loginMsg(kLoginRequest), "false");
    EXPECT_EQ(loginMsg(kLoginRequest), "true");
    // In turn: empty text, text that is not JSON, no deviceID, and a deviceID that is a number
    // instead of a string.
    for (std::string bad : {"", "not json", R"({"GameLogin_Verification":{}})",
                            R"({"GameLogin_Verification":{"deviceID":5}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(loginMsg(bad), "false");
    }
    EXPECT_TRUE(log_.Contains("signIn request lacks"));
}

TEST_F(DesktopSdkTest, AnalyticsEventsAreAppendedAsJsonLines) {
    Call(kUtils, "send_maidian", {R"({"playerID":"u1","eventID":"ditu_in","countInfo":"3"})"});
    Call(kUtils, "send_maidian", {"{broken"});
    Call(kUtils, "send_maidian",
         {"{\n  \"playerID\": \"u1\", \"eventID\": \"fdj_sy\", \"countInfo\": \"12/1\"\n}"});
    // Two lines from three calls: the broken text writes nothing. The event sent over several
    // lines is written again in compact form, which keeps one event to a line. The player id is
    // masked to its first two characters and its length, so "u1" becomes "u1*(2)".
    EXPECT_EQ(EventLines(),
              (std::vector<std::string>{
                  R"j({"playerID":"u1*(2)","eventID":"ditu_in","countInfo":"3"})j",
                  R"j({"playerID":"u1*(2)","eventID":"fdj_sy","countInfo":"12/1"})j"}));
    EXPECT_TRUE(log_.Contains("analytics event is not a JSON object"));

    Install(dir_);
    Call(kUtils, "send_maidian", {R"({"playerID":"u1","eventID":"shezhi","countInfo":"-1"})"});
    EXPECT_EQ(EventLines().size(), 3u) << "a restart appends";
}

// The event log holds no player id, is the owner's alone (a looser file
// left from before is mended) and keeps only its newest 1 MiB.
TEST_F(DesktopSdkTest, TheEventLogIsMaskedOwnerOnlyAndCapped) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    Call(kUtils, "send_maidian", {R"({"playerID":")" + id + R"(","eventID":"shezhi"})"});
    // Reads the mode anew at each call; the mask leaves only the read, write and execute bits to
    // compare.
    auto mode = [&] {
        return std::filesystem::status(sdk_->EventsFile()).permissions() &
               std::filesystem::perms::all;
    };
    EXPECT_EQ(mode(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ifstream in(sdk_->EventsFile());
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(file.find(id), std::string::npos);
    // First two characters, then the length of the 32-character id.
    EXPECT_NE(file.find(R"j("playerID":"01*(32)")j"), std::string::npos);

    // 60 bytes short of full, and readable by all: the second event passes the cap.
    const size_t cap = DesktopSdk::kEventsCapBytes;
    const std::string old(999, 'o');
    {
        std::ofstream out(sdk_->EventsFile(), std::ios::binary | std::ios::trunc);
        size_t n = 0;
        // Whole 1000-byte lines, followed by one longer line that brings the total to cap - 60.
        // With a cap of 1048576 that is 1047 lines, then 1515 letters and a line end: 1047000 +
        // 1516 = 1048516.
        for (; n + 1000 <= cap - 1060; n += 1000) out << old << '\n';
        out << std::string(cap - 60 - n - 1, 'p') << '\n';
    }
    // Truncating an existing file keeps its mode, so the looser bit has to be added by hand. The
    // next event written must take it away again.
    std::filesystem::permissions(sdk_->EventsFile(), std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    // An event line takes 54 bytes with its line end. The first brings the file to cap - 6 and
    // fits; the second would reach cap + 48, so old lines must go.
    for (int i = 0; i < 3; ++i)
        Call(kUtils, "send_maidian",
             {R"({"playerID":"u1","eventID":"e)" + std::to_string(i) + R"(","countInfo":"-1"})"});
    EXPECT_EQ(mode(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_LE(std::filesystem::file_size(sdk_->EventsFile()), cap);
    // Dropping one 1000-byte line is enough: cap - 60 + 3 * 54 - 1000 = cap - 898. A second
    // dropped line would fall below this bound.
    EXPECT_GT(std::filesystem::file_size(sdk_->EventsFile()), cap - 1000);
    const std::vector<std::string> lines = EventLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), old) << "only whole lines are dropped";
    EXPECT_EQ(lines.back(), R"j({"playerID":"u1*(2)","eventID":"e2","countInfo":"-1"})j");
    EXPECT_EQ(lines[lines.size() - 3],
              R"j({"playerID":"u1*(2)","eventID":"e0","countInfo":"-1"})j");
    EXPECT_TRUE(log_.Contains("oldest events dropped"));
}

TEST_F(DesktopSdkTest, QuitAndUnknownCalls) {
    Call("qmv.wubo.Quit", "exit");
    // Checked without stepping a frame: the request to quit is made inside the call.
    EXPECT_TRUE(E().QuitRequested());

    EXPECT_EQ(Call(kUtils, "noSuchMethod", {"x"}), "");
    // "init" exists on another class, so the lookup must use class and method together. An unknown
    // call returns an empty text, sends no message and leaves a log line with the full name.
    EXPECT_EQ(Call("no.such.Class", "init"), "");
    StepFrames(2);
    EXPECT_TRUE(got_.empty());
    EXPECT_TRUE(log_.Contains("no Java method com.qmv.common.AppUtils.noSuchMethod"));
    EXPECT_TRUE(log_.Contains("no Java method no.such.Class.init"));
}

}  // namespace
