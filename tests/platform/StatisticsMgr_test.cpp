/*
 * Checks the path of an analytics event from StatisticsMgr through the SDK bridge to the recorded
 * Android call and the events file. The bridge supplies the player id, so an event sent without a
 * bridge is dropped and logged.
 */
#include "platform/StatisticsMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/PlatformTestRig.h"

namespace {

class StatisticsMgrTest : public platformtest::PlatformTest {
protected:
    // The event texts exactly as handed to the SDK's analytics call.
    std::vector<std::string> Sent() const {
        // Keeps the order of the calls and skips other SDK traffic. A call without arguments
        // becomes an empty text, so it still shows up as a mismatch.
        std::vector<std::string> out;
        for (const auto& call : engine::AndroidBridge::Get().StandIn()->Calls())
            if (call.javaClass == "com.qmv.common.AppUtils" && call.method == "send_maidian")
                out.push_back(call.args.empty() ? std::string() : call.args[0]);
        return out;
    }
};

TEST_F(StatisticsMgrTest, EventsGoToTheSdkAsJsonWithThePlayerAndTheCountText) {
    stats_->SetEvent("shezhi");
    // Set between two events on purpose: the first goes out with an empty id and the later ones
    // with u-42, so the id is read when the event is sent.
    sdk_->SetUUID("u-42");
    stats_->SetEvent("fdj_sy", "12", "1");
    stats_->SetEvent("ditu_in", "5");
    // Outside text is escaped by the writer, never pasted into the JSON.
    stats_->SetEvent("guideNode", "a\"b\\", "}");

    // Without a count the text is -1, and two counts are joined by a slash, so "12" and "1" give
    // 12/1. In the last event the quote and the backslash are escaped while the joining slash is
    // not.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"({"playerID":"","eventID":"shezhi","countInfo":"-1"})",
                          R"({"playerID":"u-42","eventID":"fdj_sy","countInfo":"12/1"})",
                          R"({"playerID":"u-42","eventID":"ditu_in","countInfo":"5"})",
                          R"({"playerID":"u-42","eventID":"guideNode","countInfo":"a\"b\\/}"})",
                      }));
    // The stand-in appends one line per event.
    const std::string file = folder_.Read(Sdk().EventsFile()).value_or("");
    // Position 0 means the first event opens the file. A missing file reads as empty text and
    // fails here.
    EXPECT_EQ(file.find(R"({"playerID":"","eventID":"shezhi","countInfo":"-1"})"), 0u);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);
}

TEST_F(StatisticsMgrTest, WithoutTheBridgeAnEventIsDroppedWithALogLine) {
    // Removes the bridge while the statistics object lives on. The recorded calls belong to
    // AndroidBridge, so Sent still works afterwards.
    E().DestroyImmediate(sdk_->GetNode());
    stats_->SetEvent("shezhi");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(log_.Contains("event shezhi dropped"));
}

}  // namespace
