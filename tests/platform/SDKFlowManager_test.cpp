/*
 * Runs chains of scripted flows through SDKFlowManager to show that only the current flow can move
 * the chain on. A fake reports its result through OnFlowCallBack, which either asks for the next
 * flow or opens a box whose first button runs the same flow again. SDK answers enter through the
 * chain's OnSDKCallBack and are matched by flow name. The tests read nowFlow, the counters in each
 * fake and ends_ to see which flow ran, how often, and whether the end was announced once.
 */
#include "platform/SDKFlowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/SDKFlow.h"
#include "tests/platform/SDKManangerFixture.h"

namespace {

// A flow that either passes, fails (offering the retry box) a given number
// of times, or waits for an SDK callback under its name.
class FakeFlow : public SDKFlow {
public:
    enum class Kind { Pass, FailThenPass, WaitForSdk };
    FakeFlow(std::string name, Kind kind, int failures = 0)
        : name_(std::move(name)), kind_(kind), failures_(failures) {}

    // The view points into name_, so it is valid only as long as the flow lives.
    std::string_view flowName() const override { return name_; }
    void OnFlowProcess() override {
        ++processed;
        if (kind_ == Kind::WaitForSdk) {
            // Marks the flow as waiting. The chain refuses an SDK answer for a flow that is not,
            // so this must run on each attempt, retries included.
            ExpectCallBack();
            return;
        }
        // The postfix decrement tests the old value. With failures_ at 2, the first run sees 2 and
        // fails, the second sees 1 and fails, and the third sees 0 and passes. Kind::Pass
        // short-circuits and leaves the counter alone.
        OnFlowCallBack(kind_ == Kind::Pass || failures_-- <= 0);
    }
    void OnFlowCallBack(bool isSuc) override {
        // Recorded before acting on it, since OnNextFlow can run the following flows inside this
        // same call.
        results.push_back(isSuc);
        if (isSuc) {
            OnNextFlow();
            return;
        }
        // Retry calls OnFlowProcess on this flow alone, and quit only counts. Both handlers
        // capture this, so the flow must still be alive when the box is answered.
        ShowMessageBox(
            "", name_ + " failed", "重试", "退出", [this] { OnFlowProcess(); },
            [this] { ++quits; });
    }

    int processed = 0;
    int quits = 0;
    std::vector<bool> results;

private:
    std::string name_;
    Kind kind_;
    int failures_;
};

class SDKFlowManagerTest : public sdktest::SdkTest {
protected:
    // Builds the chain; the returned pointers stay owned by it.
    std::vector<FakeFlow*> Build(std::vector<std::unique_ptr<FakeFlow>> fakes) {
        std::vector<FakeFlow*> out;
        std::vector<std::unique_ptr<OnSDKFlow>> chain;
        for (auto& f : fakes) {
            // The raw pointer has to be taken before the move, because the source unique_ptr is
            // null afterwards. It dangles once chain_ is destroyed or replaced.
            out.push_back(f.get());
            chain.push_back(std::move(f));
        }
        chain_ = std::make_unique<SDKFlowManager>(std::move(chain));
        chain_->onFlowEnd.Add([this] { ++ends_; });
        return out;
    }
    std::unique_ptr<SDKFlowManager> chain_;
    int ends_ = 0;
};

using Kind = FakeFlow::Kind;

TEST_F(SDKFlowManagerTest, RetryRunsExactlyTheFailedFlowAgain) {
    std::vector<std::unique_ptr<FakeFlow>> fakes;
    fakes.push_back(std::make_unique<FakeFlow>("A", Kind::Pass));
    fakes.push_back(std::make_unique<FakeFlow>("B", Kind::FailThenPass, 2));
    fakes.push_back(std::make_unique<FakeFlow>("C", Kind::Pass));
    std::vector<FakeFlow*> f = Build(std::move(fakes));

    chain_->OnFlowProcess();
    // A passed and B failed within the single OnFlowProcess call, so the index already stands on
    // B.
    EXPECT_EQ(chain_->nowFlow, 1);
    // The first run has already failed, so the taps start attempts 2 and 3. Attempt 2 fails and
    // opens the box the next pass looks for; attempt 3 succeeds, and C then ends the chain.
    for (int attempt = 2; attempt <= 3; ++attempt) {
        std::shared_ptr<MessageBox> box = BoxSaying("B failed");
        ASSERT_TRUE(box) << "attempt " << attempt;
        EXPECT_EQ(Caption(box, MessageBox::kOkTextPath), "重试");
        EXPECT_EQ(Caption(box, MessageBox::kNoTextPath), "退出");
        ASSERT_TRUE(Tap(BoxButton(box, MessageBox::kOkButtonPath)));
        EXPECT_EQ(f[1]->processed, attempt);
    }
    EXPECT_EQ(f[0]->processed, 1);
    EXPECT_EQ(f[2]->processed, 1);
    EXPECT_EQ(f[1]->results, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(chain_->IsEnded());
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(log_.Contains("流程结束！"));

    // Past the end nothing runs again.
    chain_->NextFlow();
    chain_->OnFlowProcess();
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(f[2]->processed, 1);
}

TEST_F(SDKFlowManagerTest, QuitLeavesTheChainOnTheFailedFlow) {
    std::vector<std::unique_ptr<FakeFlow>> fakes;
    fakes.push_back(std::make_unique<FakeFlow>("A", Kind::FailThenPass, 1));
    fakes.push_back(std::make_unique<FakeFlow>("B", Kind::Pass));
    std::vector<FakeFlow*> f = Build(std::move(fakes));
    chain_->OnFlowProcess();
    // The second button runs just the quit handler: nothing is retried, the index stays at 0 and B
    // never starts.
    ASSERT_TRUE(Tap(BoxButton(BoxSaying("A failed"), MessageBox::kNoButtonPath)));
    EXPECT_EQ(f[0]->quits, 1);
    EXPECT_EQ(chain_->nowFlow, 0);
    EXPECT_EQ(f[1]->processed, 0);
}

// SDK answers reach a flow only while it is current and waiting: a late,
// repeated or early answer cannot skip a flow or end the chain twice.
TEST_F(SDKFlowManagerTest, OnlyTheCurrentWaitingFlowTakesAnSdkAnswer) {
    std::vector<std::unique_ptr<FakeFlow>> fakes;
    fakes.push_back(std::make_unique<FakeFlow>("cb1", Kind::WaitForSdk));
    fakes.push_back(std::make_unique<FakeFlow>("cb2", Kind::WaitForSdk));
    fakes.push_back(std::make_unique<FakeFlow>("cb3", Kind::WaitForSdk));
    std::vector<FakeFlow*> f = Build(std::move(fakes));
    chain_->OnFlowProcess();

    EXPECT_FALSE(chain_->OnSDKCallBack("cb2", true));  // early: not current
    EXPECT_FALSE(chain_->OnSDKCallBack("nope", true));
    EXPECT_EQ(chain_->nowFlow, 0);
    EXPECT_TRUE(chain_->OnSDKCallBack("cb1", true));
    EXPECT_EQ(chain_->nowFlow, 1);
    EXPECT_FALSE(chain_->OnSDKCallBack("cb1", true));  // repeated: would skip cb2
    EXPECT_EQ(chain_->nowFlow, 1);

    // A failure is accepted as an answer too, and it uses up the wait. That is why the success
    // that follows for the same name is refused.
    EXPECT_TRUE(chain_->OnSDKCallBack("cb2", false));
    EXPECT_FALSE(chain_->OnSDKCallBack("cb2", true));  // late, after the failure
    EXPECT_EQ(chain_->nowFlow, 1);
    // Retrying runs the flow a second time and makes it wait again, so the same "cb2" success is
    // now taken.
    ASSERT_TRUE(Tap(BoxButton(BoxSaying("cb2 failed"), MessageBox::kOkButtonPath)));
    EXPECT_EQ(f[1]->processed, 2);
    EXPECT_TRUE(chain_->OnSDKCallBack("cb2", true));
    EXPECT_TRUE(chain_->OnSDKCallBack("cb3", true));
    // The chain has ended by now, so a repeat for its last flow is refused and ends_ stays at 1.
    EXPECT_FALSE(chain_->OnSDKCallBack("cb3", true));
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(f[0]->results, std::vector<bool>{true});
    EXPECT_EQ(f[1]->results, (std::vector<bool>{false, true}));
    EXPECT_EQ(f[2]->results, std::vector<bool>{true});
    EXPECT_TRUE(log_.Contains("忽略SDK回调:cb1"));
}

// A flow's own late success (an HTTP reply, a second consent tap) after the
// chain moved on does not move it again.
TEST_F(SDKFlowManagerTest, AFlowThatIsNoLongerCurrentCannotMoveTheChain) {
    std::vector<std::unique_ptr<FakeFlow>> fakes;
    fakes.push_back(std::make_unique<FakeFlow>("A", Kind::Pass));
    fakes.push_back(std::make_unique<FakeFlow>("B", Kind::WaitForSdk));
    fakes.push_back(std::make_unique<FakeFlow>("C", Kind::WaitForSdk));
    std::vector<FakeFlow*> f = Build(std::move(fakes));
    chain_->OnFlowProcess();
    EXPECT_EQ(chain_->nowFlow, 1);
    // Called on the finished flow itself, which bypasses the name check in OnSDKCallBack. The
    // request to move on must therefore be refused separately; otherwise B would be skipped while
    // it still waits, and C would start.
    f[0]->OnFlowCallBack(true);
    EXPECT_EQ(chain_->nowFlow, 1);
    EXPECT_EQ(f[2]->processed, 0);
    EXPECT_TRUE(log_.Contains("A 已不是当前流程"));
}

}  // namespace
