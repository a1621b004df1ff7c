/*
 * Drives a real development server over HTTP on the loopback address and compares its replies,
 * stored files and log lines with what the game's client needs. For each test the fixture starts a
 * server on an empty temporary root; the tests then change its behaviour by writing files such as
 * script.json or giftcodes.json under that root, which take effect on later requests. Requests go
 * through small helpers that turn a reply, or the lack of one, into a plain value to check. Log
 * lines arrive through a callback and are kept under a mutex, since the server may call it while
 * the test reads them.
 */
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// The server is built in SetUp and stopped in TearDown, so saves, used codes and script counts
// never carry over from one test to the next.
class DevServerTest : public ::testing::Test {
protected:
    struct Answer {
        int status = 0;  // 0: no reply
        std::string body;
        Json json;  // discarded when the body is not JSON
    };

    void SetUp() override {
        qvdev::DevServerOptions o;
        o.root = root_;
        // The callback holds `this`, so it must not run after the fixture's members are destroyed.
        o.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        };
        server_ = std::make_unique<qvdev::DevServer>(o);
        std::string why;
        ASSERT_TRUE(server_->Start(why)) << why;
    }

    // log_ and logMutex_ are declared after server_ and so are destroyed before it; stopping here
    // ends the server while the log callback can still use them. Some tests have already called
    // Stop, so a second call must be harmless.
    void TearDown() override { server_->Stop(); }

    httplib::Client Client(int readTimeoutMs = 5000) {
        httplib::Client c("127.0.0.1", server_->Port());
        c.set_connection_timeout(2, 0);
        // The time-out is split into seconds and microseconds: 300 ms becomes 0 and 300000, and
        // 5000 ms becomes 5 and 0.
        c.set_read_timeout(readTimeoutMs / 1000, (readTimeoutMs % 1000) * 1000);
        // Paths must go out exactly as written, or the tests with `..` and `%2e%2e` would not send
        // what they claim to.
        c.set_url_encode(false);
        return c;
    }

    static Answer From(const httplib::Result& res) {
        Answer a;
        // Without a reply the status stays 0, which no HTTP answer can have, so a client time-out
        // can be told from an error status.
        if (!res) return a;
        a.status = res->status;
        a.body = res->body;
        // The false turns off exceptions: a body that is not JSON gives a discarded value, and the
        // raw text stays in `body`.
        a.json = Json::parse(a.body, nullptr, false);
        return a;
    }

    // `target` is a full address handed out by the server or a path.
    Answer Post(const std::string& target, const std::string& body,
                const char* type = "application/json", int readTimeoutMs = 5000) {
        std::string path = target;
        // rfind with position 0 is a starts-with test. The client is already bound to host and
        // port, so the origin is cut off and only the path is sent; a plain path passes through
        // unchanged.
        if (path.rfind(server_->Origin(), 0) == 0) path = path.substr(server_->Origin().size());
        return From(Client(readTimeoutMs).Post(path, body, type));
    }
    // Takes the fixed prefix instead of an address from VersionCheck, for tests that do not care
    // how the client finds the endpoint.
    Answer Api(const std::string& endpoint, const Json& body) {
        return Post(std::string(qvdev::DevServer::kApiPrefix) + endpoint, body.dump());
    }
    Answer Get(const std::string& path) { return From(Client().Get(path)); }

    Json VersionCheck() {
        Answer a = Api("VersionCheck", Json::parse(kVersionBody));
        // This check does not end the test, so after a failure the caller may get an error body or
        // a discarded value.
        EXPECT_EQ(a.status, 200) << a.body;
        return a.json;
    }

    void Write(const fs::path& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the next request finds the
        // whole text. An existing file is replaced, which is how tests swap one script for
        // another.
        std::ofstream(root_ / rel, std::ios::binary) << text;
    }

    std::string Logs() {
        std::lock_guard lock(logMutex_);
        // Every entry gets a line break, so a test can match the end of a line as well as its
        // text.
        std::string all;
        for (const auto& l : log_) all += l + "\n";
        return all;
    }

    // Builds an upload with the two parts the tests look at. `playerId` decides which save is
    // replaced and `time` comes back as the reply's saveTime, while `gold` tells one save from
    // another.
    static Json Save(const std::string& playerId, std::int64_t time, int gold) {
        Json s;
        s["PlayerBasicDataAsset"] = {{"telephone", "13800000000"},
                                     {"deviceId", "dev-1"},
                                     {"playerId", playerId},
                                     {"uuid", ""},
                                     {"time", time},
                                     {"version", "1.0.0"},
                                     {"freeAdvertising", 0}};
        s["PlayerDataAsset"] = {{"goldCount", gold}};
        return s;
    }

    // The smallest valid request. All three values are strings, and a numeric gameId is refused.
    static constexpr const char* kVersionBody =
        R"({"VersionCheck":{"versionID":"1.0.0","gameId":"5","channelId":"0"}})";

    qvtest::TempFolder root_{"devserver"};
    std::unique_ptr<qvdev::DevServer> server_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

TEST_F(DevServerTest, VersionCheckAnswersEveryMemberWithAddressesBackHere) {
    Json r = VersionCheck();
    std::vector<std::string> keys;
    // ordered_json keeps members as they were sent, so the comparison below checks their order as
    // well as their names.
    for (auto& [k, v] : r.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "open_map", "canin", "inReason", "isMust",
                                              "ishaveupdate", "updateMesg", "updateUrl",
                                              "getuserdataUrl", "dataassetUrl", "maidianUrl",
                                              "exchangecodeurl", "apkdownloadurl"}));

    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    ASSERT_TRUE(r["time"].is_number_integer());
    // The value is in seconds; the margin of 60 allows for a slow run but would not let
    // milliseconds through.
    EXPECT_NEAR(static_cast<double>(r["time"].get<std::int64_t>()), static_cast<double>(now), 60);
    EXPECT_EQ(r["open_map"], Json::parse(R"({"mapcount":34,"maxplayad":100,"morewonderful":true,
        "exchangecode":true,"language":true,"isOpenDelegetFlashBtn":true})"));
    EXPECT_EQ(r["canin"], true);
    EXPECT_EQ(r["isMust"], false);
    EXPECT_EQ(r["ishaveupdate"], false);
    EXPECT_EQ(r["inReason"], "");
    EXPECT_EQ(r["updateMesg"], "");

    const std::string origin = server_->Origin();
    EXPECT_EQ(origin, "http://127.0.0.1:" + std::to_string(server_->Port()));
    // Each address must lead back to this server with its actual port, since other tests post to
    // the addresses given here.
    EXPECT_EQ(r["updateUrl"], origin + "/content");
    EXPECT_EQ(r["getuserdataUrl"], origin + "/API/morvadel2/GetUserData");
    EXPECT_EQ(r["dataassetUrl"], origin + "/API/morvadel2/UploadUserData");
    EXPECT_EQ(r["exchangecodeurl"], origin + "/API/morvadel2/ExchangeCode");
    EXPECT_EQ(r["maidianUrl"], "");
    EXPECT_EQ(r["apkdownloadurl"], "");

    // What the client sent is logged, but cannot forge a log line.
    Api("VersionCheck",
        Json::parse(R"({"VersionCheck":{"versionID":"1.0\nFAKE","gameId":"5","channelId":"0"}})"));
    // The \n in the request is a JSON escape that decodes to a real line break. Logged as it is,
    // it would start a new line with FAKE.
    EXPECT_EQ(Logs().find("\nFAKE"), std::string::npos) << Logs();
}

TEST_F(DevServerTest, RequestsOutsideTheProtocolAreRefused) {
    struct Case {
        const char* endpoint;
        const char* body;
        const char* type;
        int status;
    };
    // A wrong content type gives 415 and a bad body 400. The bodies cover broken JSON, a missing
    // wrapper, a number in place of a string, a missing member and an empty device id;
    // "application/jsonx" shows that a matching beginning of the type is not enough.
    const std::vector<Case> cases = {
        {"VersionCheck", "not json", "application/json", 400},
        {"VersionCheck", R"({"versionID":"1.0.0","gameId":"5","channelId":"0"})",
         "application/json", 400},
        {"VersionCheck", R"({"VersionCheck":{"versionID":"1.0.0","gameId":5,"channelId":"0"}})",
         "application/json", 400},
        {"VersionCheck", kVersionBody, "text/plain", 415},
        {"VersionCheck", kVersionBody, "application/jsonx", 415},
        {"GetUserData", R"({"playerId":"p1","gameId":"5"})", "application/json", 400},
        {"UploadUserData", R"({"PlayerDataAsset":{}})", "application/json", 400},
        {"UploadUserData", R"({"PlayerBasicDataAsset":{"playerId":7}})", "application/json", 400},
        {"ExchangeCode", R"({"cdkCode":"ABC","deviceID":"d1","gameID":"5"})", "application/json",
         400},
        {"ExchangeCode", R"({"cdkCode":"ABC","deviceID":"","gameID":"5","channelID":"0"})",
         "application/json", 400},
    };
    for (const auto& c : cases) {
        // Sends the raw text through Post, because Api takes a JSON value and could not carry "not
        // json".
        Answer a = Post(std::string(qvdev::DevServer::kApiPrefix) + c.endpoint, c.body, c.type);
        EXPECT_EQ(a.status, c.status) << c.endpoint << " " << c.body << " " << c.type;
        // Refusals must carry a JSON body too, with an "error" member.
        EXPECT_TRUE(a.json.contains("error")) << a.body;
    }
    // A charset parameter is still JSON.
    EXPECT_EQ(Post(std::string(qvdev::DevServer::kApiPrefix) + "VersionCheck", kVersionBody,
                   "application/json; charset=utf-8")
                  .status,
              200);
}

TEST_F(DevServerTest, UploadThenDownloadReturnsEachPlayersLastSave) {
    Json addr = VersionCheck();
    // Uses the addresses from the reply, as the game does, so a wrong address fails here even if
    // the endpoint itself works.
    const std::string up = addr["dataassetUrl"], down = addr["getuserdataUrl"];
    auto query = [&](const std::string& id) {
        return Post(down, Json{{"playerId", id}, {"gameId", "5"}, {"channelId", "0"}}.dump());
    };

    ASSERT_EQ(Post(up, Save("player0001abc", 1700000000, 10).dump()).status, 200);
    ASSERT_EQ(Post(up, Save("player0002xyz", 1600000000, 20).dump()).status, 200);
    // The second upload of a player replaces the first; the time stamp is
    // beyond 32 bits on purpose.
    const Json latest = Save("player0001abc", 5000000000LL, 30);
    // The three uploads run in the order player 1, player 2, player 1, so a store that kept only
    // one save, or the first one, would fail below.
    ASSERT_EQ(Post(up, latest.dump()).status, 200);

    Answer a = query("player0001abc");
    ASSERT_EQ(a.status, 200);
    // saveTime is copied from the save's own `time`, not taken from the server's clock. 5000000000
    // is above 4294967295, so a 32-bit field would change it.
    EXPECT_EQ(a.json["infoCfg"], Json::parse(R"({"isUseNetData":false,"saveTime":5000000000})"));
    EXPECT_EQ(a.json["info"], latest);

    Answer b = query("player0002xyz");
    ASSERT_EQ(b.status, 200);
    // Player 2 keeps the earlier time and 20 gold, so the later upload for player 1 touched
    // nothing else.
    EXPECT_EQ(b.json["infoCfg"]["saveTime"], 1600000000);
    EXPECT_EQ(b.json["info"]["PlayerDataAsset"]["goldCount"], 20);

    Answer none = query("player0003new");
    ASSERT_EQ(none.status, 200);
    // An unknown player is no error: the answer is 200 with saveTime 0 and no "info" member at
    // all.
    EXPECT_EQ(none.json, Json::parse(R"({"infoCfg":{"isUseNetData":false,"saveTime":0}})"));

    // Atomic writes leave no temporary file behind.
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(root_ / "saves"))
        files.push_back(e.path().filename().string());
    // Directory entries come in no fixed order, so they are sorted before the comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"player0001abc.json", "player0002xyz.json"}));

    // Neither a whole player id nor the save reaches the log.
    const std::string logs = Logs();
    EXPECT_NE(logs.find("UploadUserData 200"), std::string::npos) << logs;
    EXPECT_EQ(logs.find("player0001abc"), std::string::npos) << logs;
    EXPECT_EQ(logs.find("13800000000"), std::string::npos) << logs;
}

TEST_F(DevServerTest, DamagedStoredSaveIsAServerErrorNotAnEmptySave) {
    // The text stops after the colon, as a file cut short would. A 200 with saveTime 0 would look
    // just like a new player to the client, so the answer has to be 500.
    Write("saves/p1.json", "{\"PlayerBasicDataAsset\":");
    Answer a = Api("GetUserData", {{"playerId", "p1"}, {"gameId", "5"}, {"channelId", "0"}});
    EXPECT_EQ(a.status, 500);
}

TEST_F(DevServerTest, PlayerIdsThatCouldNameAPathAreRefused) {
    // Covers parent steps, separators of both kinds, an absolute path, hidden and empty names, a
    // space, an escaped form, non-ASCII text and excess length. The std::string with length 3
    // keeps the zero byte, which a plain literal would cut to "a".
    const std::vector<std::string> ids = {"../evil",
                                          "..",
                                          ".",
                                          "a/b",
                                          "/tmp/evil",
                                          "",
                                          ".hidden",
                                          "a b",
                                          "a\\b",
                                          "%2e%2e",
                                          std::string("a\0b", 3),
                                          std::string(65, 'p'),
                                          "玩家"};
    for (const auto& id : ids) {
        Json save = Save(id, 1, 1);
        // Upload and download are both tried, since each one turns the id into a file name.
        EXPECT_EQ(Api("UploadUserData", save).status, 400) << id;
        EXPECT_EQ(
            Api("GetUserData", {{"playerId", id}, {"gameId", "5"}, {"channelId", "0"}}).status, 400)
            << id;
    }
    // is_empty throws for a missing path, so this also needs the saves folder to exist before the
    // first save is stored.
    EXPECT_TRUE(fs::is_empty(root_ / "saves"));
    // This is where "../evil" would land if it were joined to the saves folder.
    EXPECT_FALSE(fs::exists(root_ / "evil.json"));
    // 64 characters is the longest id accepted, one less than the refused 65.
    EXPECT_EQ(Api("UploadUserData", Save(std::string(64, 'p'), 1, 1)).status, 200);
}

TEST_F(DevServerTest, GiftCodesAreGoodOncePerDeviceAndUnknownOtherwise) {
    Write("giftcodes.json",
          R"({"ABC":{"rewardType":"0,1","rewardCount":"2,500"},
              "ODD":{"rewardType":"1,9","rewardCount":"-5"}})");
    const std::string url = VersionCheck()["exchangecodeurl"];
    // A refused code still answers 200; the refusal is in isCanGetReward and errorMsg, so the
    // status check holds for each call.
    auto redeem = [&](const std::string& code, const std::string& device) {
        Answer a = Post(
            url, Json{{"cdkCode", code}, {"deviceID", device}, {"gameID", "5"}, {"channelID", "0"}}
                     .dump());
        EXPECT_EQ(a.status, 200) << a.body;
        return a.json;
    };
    struct Case {
        const char* code;
        const char* device;
        const char* reply;
    };
    // The order matters, as each row builds on the ones before. "device-one" redeems ABC, is
    // refused the second time, and "device-two" can still use it. "abc" is unknown, so codes are
    // matched by case.
    const std::vector<Case> cases = {
        {"ABC", "device-one",
         R"({"isCanGetReward":true,"errorMsg":"","rewardType":"0,1","rewardCount":"2,500"})"},
        {"ABC", "device-one",
         R"({"isCanGetReward":false,"errorMsg":"兑换码已使用","rewardType":"","rewardCount":""})"},
        {"ABC", "device-two",
         R"({"isCanGetReward":true,"errorMsg":"","rewardType":"0,1","rewardCount":"2,500"})"},
        {"abc", "device-three",
         R"({"isCanGetReward":false,"errorMsg":"兑换码无效","rewardType":"","rewardCount":""})"},
        {"NOPE", "device-one",
         R"({"isCanGetReward":false,"errorMsg":"兑换码无效","rewardType":"","rewardCount":""})"},
        // Odd lists go out as written, for the game's own checks.
        {"ODD", "device-one",
         R"({"isCanGetReward":true,"errorMsg":"","rewardType":"1,9","rewardCount":"-5"})"},
    };
    for (const auto& c : cases) {
        Json got = redeem(c.code, c.device);
        // Comparing the dumped text makes the order of the members count too.
        EXPECT_EQ(got.dump(), Json::parse(c.reply).dump()) << c.code << " " << c.device;
    }
    // Device ids are kept only as hashes, and never logged whole.
    std::ifstream usedFile(root_ / "giftcodes-used.json");
    std::stringstream used;
    used << usedFile.rdbuf();
    EXPECT_EQ(used.str().find("device-one"), std::string::npos) << used.str();
    EXPECT_EQ(Logs().find("device-one"), std::string::npos) << Logs();

    // Without a table every code is unknown.
    fs::remove(root_ / "giftcodes.json");
    // "device-four" has redeemed nothing, so the message can only come from the missing table,
    // which also shows that the table is not held in memory from before.
    EXPECT_EQ(redeem("ABC", "device-four")["errorMsg"], "兑换码无效");
}

TEST_F(DevServerTest, ContentFilesAreServedAsStoredAndNothingOutside) {
    // The length is given because the first byte is zero and would otherwise end the string at
    // once. The CR LF pair and the 0xff byte would show up any text conversion on the way.
    const std::string bytes("\x00\x01\xff\r\nPK\x03\x04 blob", 14);
    Write("content/cities/SY/blob.bin", bytes);
    Write("content/catalog.hash", "abc123\n");
    // The marker sits in a file beside the content folder, so finding it in a reply proves that
    // the reply came from outside.
    Write("giftcodes.json", R"({"SECRET-MARKER":{"rewardType":"1","rewardCount":"1"}})");
    // The link itself lies inside the content folder, so a check of the path's text alone would
    // let it through.
    fs::create_symlink(root_ / "giftcodes.json", root_ / "content" / "link.json");

    const std::string base = VersionCheck()["updateUrl"];
    // Cutting the origin off the full address leaves "/content".
    const std::string basePath = base.substr(server_->Origin().size());
    Answer a = Get(basePath + "/cities/SY/blob.bin");
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, bytes);
    EXPECT_EQ(Get(basePath + "/catalog.hash").body, "abc123\n");

    // The first group climbs out with `..`, plain, escaped or with escaped slashes; then come an
    // absolute path after a double slash, the link, folders in place of files, a missing file, and
    // a path without the content prefix.
    const std::vector<std::string> refused = {
        "/content/../giftcodes.json",
        "/content/%2e%2e/giftcodes.json",
        "/content/cities/../../giftcodes.json",
        "/content/cities%2F..%2F..%2Fgiftcodes.json",
        "/content//" + root_.Path().string() + "/giftcodes.json",
        "/content/link.json",
        "/content/cities",
        "/content/cities/",
        "/content/",
        "/content/missing.bin",
        "/giftcodes.json",
    };
    for (const auto& path : refused) {
        Answer r = Get(path);
        // Either status will do, because a path may be turned down as malformed or simply not
        // found.
        EXPECT_TRUE(r.status == 400 || r.status == 404) << path << " -> " << r.status;
        EXPECT_EQ(r.body.find("SECRET-MARKER"), std::string::npos) << path;
    }
}

TEST_F(DevServerTest, ScriptMergesIntoTheReplyAndCanDeleteMembers) {
    // Merging works member by member: open_map gets a new mapcount and keeps its other members,
    // and a null removes updateUrl from the reply.
    Write("script.json", R"({"VersionCheck":{"merge":{"isMust":true,"updateMesg":"请更新",
        "open_map":{"mapcount":40},"updateUrl":null,"time":1700000000}}})");
    Json r = VersionCheck();
    EXPECT_EQ(r["isMust"], true);
    EXPECT_EQ(r["updateMesg"], "请更新");
    EXPECT_EQ(r["time"], 1700000000);
    EXPECT_EQ(r["open_map"]["mapcount"], 40);
    // Still there although the script's open_map names only mapcount, so the object was merged and
    // not replaced.
    EXPECT_EQ(r["open_map"]["language"], true);
    EXPECT_FALSE(r.contains("updateUrl"));
    EXPECT_NE(Logs().find("VersionCheck 200"), std::string::npos);
    EXPECT_NE(Logs().find("(scripted)"), std::string::npos);

    // A string member repeated after the merge, for a reply of any size.
    Write("script.json", R"({"VersionCheck":{"merge":{"updateMesg":"<b>新</b>"},
        "repeat":{"updateMesg":3,"time":2,"noSuchMember":5}}})");
    r = VersionCheck();
    // The merge sets the text first and the repeat then writes it 3 times in all, not 3 times
    // more.
    EXPECT_EQ(r["updateMesg"], "<b>新</b><b>新</b><b>新</b>");
    EXPECT_TRUE(r["time"].is_number());  // not a string: left as it is
    EXPECT_FALSE(r.contains("noSuchMember"));
    Write("script.json", R"({"VersionCheck":{"repeat":{"updateMesg":0}}})");
    // updateMesg is empty by default, and the merged text from the previous script is gone, so the
    // reply alone says little about the 0; the log is searched as well.
    EXPECT_EQ(VersionCheck()["updateMesg"], "");
    EXPECT_NE(Logs().find("\"VersionCheck\".repeat"), std::string::npos);
}

TEST_F(DevServerTest, ScriptedFailureHitsOnlyItsEndpointAndOnlyAsOftenAsSaid) {
    // GetUserData has no "times" and fails on each call, while VersionCheck fails once and then
    // answers normally.
    Write("script.json",
          R"({"GetUserData":{"status":500},"VersionCheck":{"status":503,"times":1}})");
    EXPECT_EQ(Api("VersionCheck", Json::parse(kVersionBody)).status, 503);
    EXPECT_EQ(Api("VersionCheck", Json::parse(kVersionBody)).status, 200);
    const Json query = {{"playerId", "p1"}, {"gameId", "5"}, {"channelId", "0"}};
    EXPECT_EQ(Api("GetUserData", query).status, 500);
    EXPECT_EQ(Api("GetUserData", query).status, 500);
    // A new script text starts its counts afresh.
    Write("script.json", R"({"VersionCheck":{"status":503,"times":1} })");
    // The count of 1 was used up under the first script, so a second 503 shows that it started
    // again.
    EXPECT_EQ(Api("VersionCheck", Json::parse(kVersionBody)).status, 503);
    // The new script no longer names GetUserData, so that endpoint is back to its normal answer.
    EXPECT_EQ(Api("GetUserData", query).status, 200);
}

TEST_F(DevServerTest, ScriptedBodyReplacesTheReplyWithoutRedeeming) {
    Write("giftcodes.json", R"({"ABC":{"rewardType":"1","rewardCount":"5"}})");
    // The body is a JSON string in the script but goes out as bare text, so a client can be given
    // a reply that does not parse.
    Write("script.json", R"({"ExchangeCode":{"body":"<html>oops"}})");
    const Json req = {{"cdkCode", "ABC"}, {"deviceID", "d1"}, {"gameID", "5"}, {"channelID", "0"}};
    Answer a = Api("ExchangeCode", req);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "<html>oops");
    fs::remove(root_ / "script.json");
    // The same code and device succeed now, which they could not if the scripted request had
    // already marked the code as used.
    EXPECT_EQ(Api("ExchangeCode", req).json["isCanGetReward"], true);
}

TEST_F(DevServerTest, ScriptedDelayOutlastsTheClientsTimeOutAndStopEndsIt) {
    // The delay of 60 s is far beyond the client's 300 ms, so the request ends without a reply and
    // the status stays 0.
    Write("script.json", R"({"VersionCheck":{"delayMs":60000}})");
    Answer a = Post(std::string(qvdev::DevServer::kApiPrefix) + "VersionCheck", kVersionBody,
                    "application/json", 300);
    EXPECT_EQ(a.status, 0);
    // The delayed reply must not hold up the stop for its full minute; the
    // test's own time-out catches a stop that waits it out.
    server_->Stop();
    EXPECT_FALSE(server_->Running());
}

TEST_F(DevServerTest, ScriptedThrottleTricklesOneContentFileAndStopEndsIt) {
    const std::string bytes(1000, 'x');
    Write("content/slow.bin", bytes);
    Write("content/fast.bin", bytes);
    // The key names one file, so fast.bin keeps full speed. A plain "content" key, used further
    // down, covers files in general.
    Write("script.json", R"({"content/slow.bin":{"bytesPerSecond":2000}})");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get("/content/slow.bin").body, bytes);
    // Five pieces a tenth of a second apart.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));
    EXPECT_EQ(Get("/content/fast.bin").body, bytes);
    const std::string logs = Logs();
    EXPECT_NE(logs.find("content 200 slow.bin (1000 bytes) at 2000 B/s (scripted)"),
              std::string::npos)
        << logs;
    // The line break right after the size shows that no rate or "(scripted)" mark follows for the
    // file without a rule.
    EXPECT_NE(logs.find("content 200 fast.bin (1000 bytes)\n"), std::string::npos) << logs;

    // At a byte a second the body outlasts any wait; a stop ends it.
    Write("script.json", R"({"content":{"bytesPerSecond":1}})");
    // Atomic because the reader thread adds to it while this thread polls it.
    std::atomic<size_t> got{0};
    std::thread reader([&] {
        // The read time-out of 60 s keeps the client from giving up first, so the end of the
        // transfer comes from the server's stop.
        Client(60000).Get("/content/fast.bin", [&](const char*, size_t n) {
            got += n;
            return true;
        });
    });
    // Waits up to about 5 s for the first byte, so that the stop hits a transfer already under
    // way.
    for (int i = 0; i < 1000 && got == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(got, 0u);
    // The stop has to come before the join: at one byte a second the 1000 bytes would keep the
    // reader busy for over a quarter of an hour.
    server_->Stop();
    reader.join();
    // Fewer bytes than the file holds means the transfer was cut short and not completed.
    EXPECT_LT(got, bytes.size());
}

TEST_F(DevServerTest, DamagedScriptIsLoggedAndIgnored) {
    // The closing braces are missing, so the text does not parse and the whole script is set
    // aside.
    Write("script.json", R"({"VersionCheck":{"status":"500")");
    EXPECT_EQ(Api("VersionCheck", Json::parse(kVersionBody)).status, 200);
    // This one parses, but the status is a string and the delay is negative. Such values are
    // passed over and the normal 200 goes out.
    Write("script.json", R"({"VersionCheck":{"status":"500","delayMs":-1}})");
    EXPECT_EQ(Api("VersionCheck", Json::parse(kVersionBody)).status, 200);
    Write("content/a.bin", "a");
    // A rate of 0 could never finish the file, so it is ignored and the body arrives in full.
    Write("script.json", R"({"content/a.bin":{"bytesPerSecond":0}})");
    EXPECT_EQ(Get("/content/a.bin").body, "a");
    // Taken once at the end, as the log keeps the complaints about all three scripts. Each names
    // the member at fault so that a script's writer can find it.
    const std::string logs = Logs();
    EXPECT_NE(logs.find("is not a JSON object"), std::string::npos) << logs;
    EXPECT_NE(logs.find("\"VersionCheck\".status"), std::string::npos) << logs;
    EXPECT_NE(logs.find("\"content/a.bin\".bytesPerSecond"), std::string::npos) << logs;
}

}  // namespace
