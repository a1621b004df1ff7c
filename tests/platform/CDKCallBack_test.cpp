/*
 * Exchanges gift codes with a local HTTP server and checks both the request sent and the result
 * handed to the caller. Each test sets the server's reply, and Exchange sends a code through the
 * bridge, then steps frames until the answer arrives. A reply has to pass every check on status,
 * flag, types and counts before any reward is listed; limits on entries and amounts are applied
 * afterwards. The last tests cover a missing address, an address that must not be used and a
 * server that has stopped.
 */
#include "platform/CDKCallBack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdressMsg.h"
#include "tests/platform/PlatformTestRig.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using qvtest::LocalHttpServer;
using Reward = CDKCallBack::Reward;

// Gift codes checked through the bridge against a local server whose reply
// each case sets.
class CDKCallBackTest : public platformtest::PlatformTest {
protected:
    // The device id is fixed because the request body is compared word for word. The bridge's
    // address is pointed at the local server, so the codes go there.
    void SetUp() override {
        PlatformTest::SetUp();
        data_->localSaveStruct.PlayerBasicDataAsset.deviceId = "d1";
        server_.On("/API/morvadel2/ExchangeCode", [this](const LocalHttpServer::Request&) {
            // The mutex covers reply_, which the server reads here while a test may set it through
            // Reply.
            std::lock_guard lock(mutex_);
            return reply_;
        });
        ASSERT_TRUE(server_.Start());
        sdk_->GetAdressMsg()->CDKURL = server_.Url("/API/morvadel2/ExchangeCode");
    }

    void Reply(int status, std::string body) {
        std::lock_guard lock(mutex_);
        reply_ = {status, std::move(body), "application/json"};
    }

    // The one answer to the code, or none within the time-out.
    std::optional<CDKCallBack> Exchange(const std::string& code) {
        int answers = 0;
        std::optional<CDKCallBack> answer;
        sdk_->TryToExchangeRosource(code, [&](const CDKCallBack& r) {
            ++answers;
            // Copied, since the reference is only known to be good during the callback.
            answer = r;
        });
        // Up to 3000 rounds of at least 2 ms, so six seconds or more. The sleep gives the network
        // real time, and the frame lets the answer be delivered.
        for (int i = 0; i < 3000 && !answer; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            StepFrames(1);
        }
        // A few more frames after the answer, so that a second one would be counted.
        StepFrames(5);
        EXPECT_LE(answers, 1);
        return answer;
    }

    LocalHttpServer server_;
    std::mutex mutex_;
    LocalHttpServer::Reply reply_;
};

TEST_F(CDKCallBackTest, TheRequestIsTheCodeDeviceGameAndChannelAsJson) {
    Reply(200, R"({"isCanGetReward":false,"errorMsg":"x"})");
    ASSERT_TRUE(Exchange("ABC"));
    // The raw string is the code A"B\C. The quote and the backslash must each come out escaped, or
    // the code could end its string early and add members of its own.
    ASSERT_TRUE(Exchange(R"(A"B\C)"));
    const auto received = server_.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].contentType, "application/json");
    EXPECT_EQ(received[0].body,
              R"({"cdkCode":"ABC","deviceID":"d1","gameID":"5","channelID":"0"})");
    // A code with JSON's own characters stays one string member.
    EXPECT_EQ(received[1].body,
              R"({"cdkCode":"A\"B\\C","deviceID":"d1","gameID":"5","channelID":"0"})");
}

// A server reply and the result expected from it. The last two members are the lists as handed on
// after trimming and clamping; they are compared only for accepted replies, so refused cases leave
// them out.
struct ReplyCase {
    const char* name;
    int status;
    const char* body;
    bool accepted;
    const char* errorMsg;
    std::vector<Reward> rewards;
    const char* rewardType = "";
    const char* rewardCount = "";
};

class CDKReplyTest : public CDKCallBackTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CDKReplyTest, RepliesAreCheckedBeforeAnythingMayBeGranted) {
    const ReplyCase& c = GetParam();
    Reply(c.status, c.body);
    std::optional<CDKCallBack> r = Exchange("CODE1");
    ASSERT_TRUE(r) << "no answer";
    EXPECT_EQ(r->isCanGetReward, c.accepted);
    EXPECT_EQ(r->errorMsg, c.errorMsg);
    EXPECT_EQ(r->Rewards(), c.rewards);
    if (c.accepted) {
        EXPECT_EQ(r->rewardType, c.rewardType);
        EXPECT_EQ(r->rewardCount, c.rewardCount);
    }
}

// The flag may be 1, true or the text "True". One bad piece refuses the whole code: "2,-500" does
// not grant the 2 either. An amount that is too large is cut instead, so 1000001 and a number
// beyond 64 bits both become 1000000. Types -1 and 7 are refused, while a count of 0 passes. In
// "tagsThatReassemble", removing the inner tag leaves a new <size=99>, so stripping has to repeat
// until none is left.
INSTANTIATE_TEST_SUITE_P(
    Replies, CDKReplyTest,
    ::testing::Values(
        ReplyCase{"good",
                  200,
                  R"({"isCanGetReward":1,"errorMsg":"","rewardType":"0,1","rewardCount":"2,500"})",
                  true,
                  "",
                  {{0, 2}, {1, 500}},
                  "0,1",
                  "2,500"},
        ReplyCase{"goodWithSpacesAndTextFlag",
                  200,
                  R"({"isCanGetReward":"True","rewardType":" 2 , 6","rewardCount":"3, 0"})",
                  true,
                  "",
                  {{2, 3}, {6, 0}},
                  "2,6",
                  "3,0"},
        ReplyCase{
            "amountsClampedAsSouvenirGold",
            200,
            R"({"isCanGetReward":true,"rewardType":"1,3","rewardCount":"1000001,99999999999999999999"})",
            true,
            "",
            {{1, 1000000}, {3, 1000000}},
            "1,3",
            "1000000,1000000"},
        ReplyCase{"shortCountList",
                  200,
                  R"({"isCanGetReward":true,"rewardType":"0,1","rewardCount":"2"})",
                  false,
                  "",
                  {}},
        ReplyCase{"shortTypeList",
                  200,
                  R"({"isCanGetReward":true,"rewardType":"1","rewardCount":"2,500"})",
                  false,
                  "",
                  {}},
        ReplyCase{"negativeCount",
                  200,
                  R"({"isCanGetReward":true,"rewardType":"0,1","rewardCount":"2,-500"})",
                  false,
                  "",
                  {}},
        ReplyCase{"countNotAWholeNumber",
                  200,
                  R"({"isCanGetReward":true,"rewardType":"1","rewardCount":"1.5"})",
                  false,
                  "",
                  {}},
        ReplyCase{"emptyPiece",
                  200,
                  R"({"isCanGetReward":true,"rewardType":"1,","rewardCount":"5,"})",
                  false,
                  "",
                  {}},
        ReplyCase{"unknownType",
                  200,
                  R"({"isCanGetReward":true,"rewardType":"1,7","rewardCount":"5,5"})",
                  false,
                  "",
                  {}},
        ReplyCase{"negativeType",
                  200,
                  R"({"isCanGetReward":true,"rewardType":"-1","rewardCount":"5"})",
                  false,
                  "",
                  {}},
        ReplyCase{
            "refusedWithTags",
            200,
            R"({"isCanGetReward":false,"errorMsg":"<color=#FF0000>兑换码<b>已使用</b></color>","rewardType":"1","rewardCount":"9"})",
            false,
            "兑换码已使用",
            {}},
        ReplyCase{"tagsThatReassemble",
                  200,
                  R"({"isCanGetReward":"0","errorMsg":"<<size=99>size=99>无效"})",
                  false,
                  "无效",
                  {}},
        ReplyCase{"flagMissing",
                  200,
                  R"({"errorMsg":"no","rewardType":"1","rewardCount":"9"})",
                  false,
                  "no",
                  {}},
        ReplyCase{"notJson", 200, "<html>oops</html>", false, "", {}},
        ReplyCase{"notAnObject", 200, R"(["isCanGetReward",true])", false, "", {}},
        ReplyCase{"serverError",
                  500,
                  R"({"isCanGetReward":true,"rewardType":"1","rewardCount":"9"})",
                  false,
                  "网络错误！",
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// However the server lists them, a code grants at most 64 entries and at
// most 1,000,000 of each type; what is dropped is logged.
TEST_F(CDKCallBackTest, AtMostSixtyFourEntriesAndAMillionOfATypeAreGranted) {
    std::string types = "1,1,1";
    std::string counts = "600000,600000,5";
    // Three entries of type 1 and 67 of type 0 make 70, six more than the limit of 64.
    for (int i = 0; i < 67; ++i) {
        types += ",0";
        counts += ",1";
    }
    Reply(200, R"({"isCanGetReward":true,"rewardType":")" + types + R"(","rewardCount":")" +
                   counts + R"("})");
    std::optional<CDKCallBack> r = Exchange("MANY");
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->isCanGetReward);
    // Type 1 gets 600000, then 400000 of the next 600000, which fills its million; the entry of 5
    // has nothing left and disappears. It still used one of the 64 places, so 64 - 3 = 61 entries
    // of type 0 remain, 63 in all.
    std::vector<Reward> want = {{1, 600000}, {1, 400000}};
    want.insert(want.end(), 61, Reward{0, 1});
    EXPECT_EQ(r->Rewards(), want);
    // rfind from position 0 returns 0 only if the text starts with this. The count list is
    // rewritten to the amounts granted, not kept as the server sent it.
    EXPECT_EQ(r->rewardCount.rfind("600000,400000,1,", 0), 0u) << r->rewardCount;
    EXPECT_TRUE(log_.Contains("gift code: 6 reward entries past the first 64 dropped"));
    EXPECT_TRUE(log_.Contains("reward type 1 capped at 1000000; 200000 of entry 1 dropped"));
    EXPECT_TRUE(log_.Contains("reward type 1 capped at 1000000; 5 of entry 2 dropped"));
    // The result handed on is within the bounds: reading it again drops nothing.
    const size_t lines = log_.Lines().size();
    // If the dropped amounts were still in the lists, this second reading would log the same drops
    // again.
    EXPECT_EQ(r->Rewards(), want);
    EXPECT_EQ(log_.Lines().size(), lines);
}

TEST_F(CDKCallBackTest, WithoutAnAddressTheCodeIsRefusedAtOnce) {
    sdk_->GetAdressMsg()->CDKURL.clear();
    std::vector<CDKCallBack> answers;
    sdk_->TryToExchangeRosource("ABC", [&](const CDKCallBack& r) { answers.push_back(r); });
    // No frame is stepped here: the refusal arrives inside the call, and nothing is sent.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isCanGetReward);
    EXPECT_EQ(answers[0].errorMsg, "无兑换码校验地址");
    EXPECT_TRUE(server_.Received().empty());
}

TEST_F(CDKCallBackTest, PlainHttpToAnotherHostIsNeverSentAndNoConnectionIsANetworkError) {
    // The reply would grant a reward, so a result that is refused cannot have come from it.
    Reply(200, R"({"isCanGetReward":true,"rewardType":"1","rewardCount":"9"})");
    sdk_->GetAdressMsg()->CDKURL = "http://192.0.2.1/API/morvadel2/ExchangeCode";
    std::optional<CDKCallBack> r = Exchange("ABC");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isCanGetReward);
    EXPECT_EQ(r->errorMsg, "网络错误！");

    // The address is right again but the server has stopped. A refused connection gives the same
    // message as the forbidden address above.
    sdk_->GetAdressMsg()->CDKURL = server_.Url("/API/morvadel2/ExchangeCode");
    server_.Stop();
    r = Exchange("ABC");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->errorMsg, "网络错误！");
    EXPECT_TRUE(server_.Received().empty());
    // The device id travels in the body only; no log line carries it.
    EXPECT_FALSE(log_.Contains("d1\""));
}

}  // namespace
