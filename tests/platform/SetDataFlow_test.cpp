/*
 * Checks the last start-up flow, which asks the server for the player's save and then adopts it,
 * keeps the local one or offers a retry. The fixture jumps straight to that flow, so it sets up by
 * hand the player id and server address that login and version check would have supplied. Each run
 * scripts a reply, resets the local save, steps until the chain ends or a box shows, and then
 * reads a marker in the save to tell whose copy won. The last tests start from a save file that
 * can't be read and follow what that does to uploads.
 */
#include "platform/SetDataFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/JsonConversion.h"
#include "engine/json/JsonValue.h"
#include "tests/platform/SDKManangerFixture.h"

namespace {

constexpr int kSetData = 6;
// A newly made save has 0 free-ad cards, so this value means the local copy is still in place.
constexpr int kLocalMark = 0;
constexpr int kServerMark = 7;  // free-ad cards of the server's copy

class SetDataFlowTest : public sdktest::SdkTest {
protected:
    // The server has to run before Api is used for the address. StartApp creates the bridge, so
    // the ids and the address can be set only after it.
    void SetUp() override {
        ASSERT_TRUE(StartServer());
        StartApp();
        sdk_->OnStart(loginBtn_, {}, {});
        sdk_->SetPlayerID("p1");
        sdk_->GetAdressMsg()->findPlayerDataURL = Api("GetUserData");
    }
    // The foreign player id is there to show that adopting a copy does not adopt its owner.
    static std::string ServerCopy() {
        LocalSaveStruct save;
        save.PlayerBasicDataAsset.freeAdvertising = kServerMark;
        save.PlayerBasicDataAsset.playerId = "someone-else";
        return JsonConversion::GetClassToJson(save);
    }
    // The stand-in answers exactly `reply`.
    void Reply(const std::string& reply) {
        // The reply goes in as a JSON string built by the writer, so quotes inside it are escaped
        // and even text that is not JSON can be sent as the body.
        engine::JsonValue script = engine::JsonValue::MakeObject();
        engine::JsonValue getUser = engine::JsonValue::MakeObject();
        getUser.Set("body", reply);
        script.Set("GetUserData", std::move(getUser));
        Script(script.Dump());
    }
    // Runs the flow from a local save stamped `localTime` (0: never saved on
    // this device); true when the chain ended, false when the retry box showed.
    bool Run(int64_t localTime) {
        // The wait below ends at any visible box, so one left over from the previous case would
        // end it at once.
        MessageBox::CloseAll();
        dm_->localSaveStruct = LocalSaveStruct();
        dm_->localSaveStruct.PlayerBasicDataAsset.version = "1.0.0";
        dm_->localSaveStruct.PlayerBasicDataAsset.time = localTime;
        // Stamp and flag have to agree: 0 stands for a device without progress, and the flow
        // treats such a save differently when the reply is bad.
        dm_->isNewPhone = localTime == 0;
        Chain().nowFlow = kSetData;
        Chain().OnFlowProcess();
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function
        // returns bool.
        EXPECT_TRUE(StepUntil([&] { return Chain().IsEnded() || !MessageBox::Showed().empty(); }));
        return Chain().IsEnded();
    }
    int Mark() const { return dm_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising; }
};

// Adopt and Keep both end the chain and differ in whose data is left. Retry leaves the chain at
// this flow with the box open.
enum class Outcome { Adopt, Keep, Retry };

// The keep-or-take rule decides first; only a copy it would take is read,
// and a copy with a single member error is not taken: the local save stays
// when it has progress, the retry box shows on a fresh one.
TEST_F(SetDataFlowTest, EachReplyIsAdoptedKeptOrRetriedByTheRule) {
    // Each damaged copy is the good one with a single edit, so that edit alone explains a refusal.
    auto copyWith = [](const std::function<void(engine::JsonValue&)>& edit) {
        engine::JsonValue doc = engine::JsonValue::Parse(ServerCopy()).value;
        edit(doc);
        return doc.Dump();
    };
    const std::string good = ServerCopy();
    const std::string wrongType =
        copyWith([](auto& d) { d.Find("PlayerDataAsset")->Set("goldCount", "999"); });
    const std::string negative =
        copyWith([](auto& d) { d.Find("PlayerDataAsset")->Set("goldCount", -999); });
    const std::string outOfRange =
        copyWith([](auto& d) { d.Find("HallDataAsset")->Set("volumeSize", 40); });
    const std::string missingAsset = copyWith([](auto& d) { d.Erase("HallDataAsset"); });
    // Only the case of the last letter differs, so this shows that member names are matched
    // exactly. The value is copied before Erase because Find returns a pointer into the document.
    const std::string misspelled = copyWith([](auto& d) {
        engine::JsonValue hall = *d.Find("HallDataAsset");
        d.Erase("HallDataAsset");
        d.Set("HallDataAsseT", std::move(hall));
    });
    // The arguments are pasted in as raw JSON, so a text value has to bring its own quotes, as in
    // R"("600")".
    auto cfg = [](const std::string& useNet, const std::string& saveTime, const std::string& info) {
        return R"({"infoCfg":{"isUseNetData":)" + useNet + R"(,"saveTime":)" + saveTime +
               R"(},"info":)" + info + "}";
    };
    struct Case {
        const char* name;
        int64_t localTime;
        std::string reply;
        Outcome outcome;
    };
    // With a local stamp of 500, a server stamp of 500 is adopted and 499 is not. The first two
    // cases use an older server stamp, 100 against 200, so only the flag can decide them. A reply
    // without info keeps the local save even when the flag is true and the stamp newer, and on a
    // fresh install it ends the chain without a box. A refused copy leads to Retry only where the
    // local stamp is 0.
    const std::vector<Case> cases = {
        {"the server says use its copy", 200, cfg("true", "100", good), Outcome::Adopt},
        {"\"1\" counts as true", 200, cfg(R"("1")", "100", good), Outcome::Adopt},
        {"a fresh install takes the copy", 0, cfg("false", "0", good), Outcome::Adopt},
        {"equal stamps take the copy", 500, cfg("false", "500", good), Outcome::Adopt},
        {"one second older keeps the local", 500, cfg("false", "499", good), Outcome::Keep},
        {"a numeric text stamp", 500, cfg("false", R"("600")", good), Outcome::Adopt},
        {"stamps past 32 bits", 4999999999, cfg("false", "5000000000", good), Outcome::Adopt},
        {"no infoCfg: stamp 0", 500, R"({"info":)" + good + "}", Outcome::Keep},
        {"no info: the server holds none", 500,
         R"({"infoCfg":{"isUseNetData":true,"saveTime":900}})", Outcome::Keep},
        {"no info on a fresh install", 0, R"({"infoCfg":{"isUseNetData":false,"saveTime":0}})",
         Outcome::Keep},

        {"told to use a copy of the wrong type", 200, cfg("true", "100", wrongType), Outcome::Keep},
        {"told to use a copy with negative gold", 200, cfg("true", "100", negative), Outcome::Keep},
        {"a newer copy out of range", 500, cfg("false", "500", outOfRange), Outcome::Keep},
        {"a fresh install and a copy missing an asset", 0, cfg("false", "0", missingAsset),
         Outcome::Retry},
        {"a fresh install and a misspelled member", 0, cfg("false", "0", misspelled),
         Outcome::Retry},
        {"a fresh install and negative gold", 0, cfg("false", "0", negative), Outcome::Retry},
        {"an older copy is never read, whatever its shape", 500, cfg("false", "499", R"("x")"),
         Outcome::Keep},
        {"an older damaged copy", 500, cfg("false", "499", misspelled), Outcome::Keep},
        {"info not an object, told to use it", 500, cfg("true", "0", "[1]"), Outcome::Keep},
        {"not JSON, with progress", 500, "<html>oops", Outcome::Keep},
        {"not an object, with progress", 500, "[1]", Outcome::Keep},
        {"not JSON on a fresh install", 0, "<html>oops", Outcome::Retry},
        {"info not an object on a fresh install", 0, cfg("false", "0", R"("x")"), Outcome::Retry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(c.reply);
        const bool ended = Run(c.localTime);
        EXPECT_EQ(ended, c.outcome != Outcome::Retry);
        EXPECT_EQ(Mark(), c.outcome == Outcome::Adopt ? kServerMark : kLocalMark);
        if (c.outcome == Outcome::Adopt) {
            // Uploads stay under this player.
            EXPECT_EQ(dm_->localSaveStruct.PlayerBasicDataAsset.playerId, "p1");
            // The server copy carries no version of its own choosing, so 1.0.0 from Run shows that
            // the version, like the player id, stays that of this device.
            EXPECT_EQ(dm_->localSaveStruct.PlayerBasicDataAsset.version, "1.0.0");
            continue;
        }
        // An unchanged stamp shows that a refused copy left no trace in the local save.
        EXPECT_EQ(dm_->localSaveStruct.PlayerBasicDataAsset.time, c.localTime);
        if (c.outcome == Outcome::Retry) {
            std::shared_ptr<MessageBox> box = BoxSaying("获取人物信息失败请保持网络通畅。");
            ASSERT_TRUE(box);
            EXPECT_EQ(Caption(box, MessageBox::kOkTextPath), "重试");
            EXPECT_EQ(Caption(box, MessageBox::kNoTextPath), "退出");
            EXPECT_EQ(Chain().nowFlow, kSetData);
        }
    }
}

TEST_F(SetDataFlowTest, AnHttpErrorOffersRetryWhichAsksAgain) {
    // Only the first request gets the 503. Unlike an unreadable body, which keeps a save that has
    // progress, an HTTP error offers a retry even with the local stamp at 500.
    Script(R"({"GetUserData": {"status": 503, "times": 1}})");
    ASSERT_FALSE(Run(500));
    std::shared_ptr<MessageBox> box = BoxSaying("获取人物信息失败请保持网络通畅。");
    ASSERT_TRUE(box);
    ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kOkButtonPath)));
    ASSERT_TRUE(StepUntil([&] { return Chain().IsEnded(); }));
    // The player id is masked as two characters plus length, so "p1" shows as p1*(2). The x
    // delimiter is needed because the text holds a bracket followed by a quote.
    EXPECT_TRUE(log_.Contains(
        R"x(==============>发送人物基本信息获取人物数据{"playerId":"p1*(2)","gameId":"5","channelId":"0"})x"));
}

// The whole save never reaches the log, neither the server's nor ours.
TEST_F(SetDataFlowTest, TheSaveIsNotLogged) {
    LocalSaveStruct save;
    save.PlayerBasicDataAsset.playerId = "p1";
    save.PlayerBasicDataAsset.telephone = "13912345678";
    save.PlayerBasicDataAsset.time = 900;
    ServerSave("p1", save);
    ASSERT_TRUE(Run(0));
    // Proves that the server's copy really came in; without this the search of the log below would
    // pass for a save that never arrived.
    EXPECT_EQ(dm_->localSaveStruct.PlayerBasicDataAsset.telephone, "13912345678");
    EXPECT_TRUE(log_.Contains("老用户新手机读取服务器数据！"));
    for (const auto& line : log_.Lines())
        EXPECT_EQ(line.text.find("13912345678"), std::string::npos) << line.text;
}

// Starts from a damaged save file. It must be written before the base SetUp, because that starts
// the app, which loads the save.
class UnreadableSaveTest : public SetDataFlowTest {
protected:
    void SetUp() override {
        folder_.WriteSave("this is no save");
        SetDataFlowTest::SetUp();
    }
    // Unlike Run, this leaves the save and isNewPhone as loading left them. StepUntil also stops
    // at a retry box, so IsEnded is asked again to tell the two apart.
    bool RunAsLoaded() {
        Chain().nowFlow = kSetData;
        Chain().OnFlowProcess();
        return StepUntil([&] { return Chain().IsEnded() || !MessageBox::Showed().empty(); }) &&
               Chain().IsEnded();
    }
};

// A fresh model made because the save did not read never goes over the
// server's copy: it is replaced by it, or held back when the server could
// not be asked.
TEST_F(UnreadableSaveTest, TheFreshModelIsReplacedOrNotUploaded) {
    ASSERT_TRUE(dm_->isNewPhone);
    sdk_->GetAdressMsg()->snedPlayerDataURL = Api("UploadUserData");
    sdk_->OnVersionChecked();

    // Without an address the server can't be asked. The chain still ends, but the fresh model must
    // not be uploaded, as it could replace a good copy there.
    sdk_->GetAdressMsg()->findPlayerDataURL = "";
    ASSERT_TRUE(RunAsLoaded());
    EXPECT_TRUE(sdk_->UploadsHeld());
    dm_->SendPlayerData();
    StepFrames(2);
    // The upload address was set above, so it is the hold that stops the upload here; the log uses
    // the same text for it.
    EXPECT_TRUE(log_.Contains("无数据发送URL不发送数据！"));
    EXPECT_FALSE(std::filesystem::exists(serverRoot_ / "saves" / "p1.json"));
}

TEST_F(UnreadableSaveTest, WithAServerCopyTheCopyIsTaken) {
    LocalSaveStruct save;
    save.PlayerBasicDataAsset.freeAdvertising = kServerMark;
    save.PlayerBasicDataAsset.time = 900;
    ServerSave("p1", save);
    ASSERT_TRUE(RunAsLoaded());
    EXPECT_EQ(Mark(), kServerMark);
    // Once the server's copy has replaced the fresh model there is nothing left to protect, so
    // uploads are open.
    EXPECT_FALSE(sdk_->UploadsHeld());
}

}  // namespace
