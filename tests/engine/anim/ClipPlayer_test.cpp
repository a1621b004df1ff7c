/*
 * Checks that ClipPlayer plays clips and turns their events into calls, by name, on methods that
 * behaviours of the same node registered with AnimationEventMethods. Receiver registers two such
 * methods and writes their calls to the fixture's list through gCalls. An event without a method
 * to answer it ends up in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "tests/engine/anim/AnimFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using qvtest::Anim;
using qvtest::Ev;

// AddComponent builds the Receiver without arguments, so it finds the list here. The fixture sets
// the pointer before adding one and clears it at the end.
std::vector<std::string>* gCalls = nullptr;

// Fills in its methods in its creation hook, as game behaviours do.
class Receiver : public Behaviour {
public:
    void OnCreate() override {
        // Registered under this object as well as the name, which is how two receivers with the
        // same method names stay apart.
        AnimationEventMethods::Get().Add(this, "CheckResult", [this](const AnimationEventData& e) {
            gCalls->push_back(Name() + ".CheckResult(" + std::to_string(e.integer) + ")");
        });
        AnimationEventMethods::Get().Add(this, "Hide", [this](const AnimationEventData&) {
            gCalls->push_back(Name() + ".Hide");
        });
    }
};

AnimationSet Clips() {
    AnimationData train = Anim("train", 2.0f, 1, {Ev(0.5f, "CheckResult"), Ev(1.5f, "Whistle")});
    // Set before the clip goes into the set below, which takes a copy.
    train.events[0].integer = 3;
    AnimationSet s;
    s.animations = {Anim("idle", 1.0f, 0, {Ev(1.0f, "Hide")}), train};
    return s;
}

class ClipPlayerTest : public qvtest::EngineTest {
protected:
    ClipPlayerTest() {
        gCalls = &calls;
        node = Node::Create("carriage");
        node->AddComponent<Receiver>();
        player = node->AddComponent<ClipPlayer>();
        player->SetClips(Clips());
    }
    ~ClipPlayerTest() override { gCalls = nullptr; }

    Node* node = nullptr;
    ClipPlayer* player = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ClipPlayerTest, EventsCallMethodsByNameOnTheNodeAtTheirTimes) {
    Node::Create("elsewhere")->AddComponent<Receiver>();  // another node: not called
    ASSERT_TRUE(player->Play("train"));
    StepFrame(0.25);
    EXPECT_TRUE(calls.empty());
    StepFrame(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"carriage.CheckResult(3)"}));
    // Reaches 1.5 s, where "Whistle" is due. No method has that name, so the call list stays at
    // one entry and the clip plays on to 2.0 s.
    StepFrame(1.0);
    EXPECT_TRUE(player->IsPlaying("train"));
    StepFrame(0.5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(calls.size(), 1u);

    // An event nothing answers is logged once per player, not per play.
    player->Play("train");
    StepFrame(2.0);
    EXPECT_EQ(log_.Count("'Whistle'"), 1u);
}

TEST_F(ClipPlayerTest, DefaultClipLoopsUntilStopped) {
    // Clips() names no default, and Play without a name takes "idle", the first in the set.
    ASSERT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("idle"));
    // One advance of 3.5 s crosses the end of the 1 s clip three times, and "Hide" must be called
    // for each of them.
    player->Advance(3.5f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(calls.size(), 3u);
    player->Stop();
    player->Advance(3.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(player->Play("fly"));
    EXPECT_TRUE(log_.Contains("'fly'"));
}

TEST_F(ClipPlayerTest, DestroyedReceiversAreNotCalled) {
    // The node and its player stay; only the receiver goes. "CheckResult" at 0.5 s then counts as
    // unanswered and is logged, instead of calling into a destroyed object.
    DestroyImmediate(node->GetComponent<Receiver>());
    player->Play("train");
    player->Advance(1.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log_.Contains("'CheckResult'"));
}

}  // namespace
