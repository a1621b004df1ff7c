/*
 * Checks how ArmaturePlayer turns elapsed time into animation events, loop ends and completion.
 * The fixture's listeners write these into one trace, stamped with the fixture's own clock, so
 * both order and time can be compared. Most tests move the player by hand through Run; the last
 * steps engine frames to bring in the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ArmaturePlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using qvtest::Anim;
using qvtest::At;
using qvtest::Ev;
using Trace = std::vector<std::string>;

AnimationSet Armature() {
    AnimationSet s;
    s.animations = {
        Anim("idle", 1.0f, 0),
        Anim("walk", 1.0f, 1, {Ev(0, "lift"), Ev(0.25f, "step"), Ev(1.0f, "land")}),
        Anim("jump", 0.5f, 2),
    };
    s.defaultAnimation = "jump";
    return s;
}

class ArmaturePlayerTest : public qvtest::EngineTest {
protected:
    ArmaturePlayerTest() {
        node = Node::Create("dragon");
        player = node->AddComponent<ArmaturePlayer>();
        player->SetAnimations(Armature());
        // Added before a test adds its own listeners, so an event is already in the trace when a
        // later listener destroys the player.
        player->EventFired().Add(
            [this](const std::string&, const AnimationEventData& e) { Note(e.name); });
        player->LoopCompleted().Add([this](const std::string& a) { Note("loop:" + a); });
        player->Completed().Add([this](const std::string& a) { Note("complete:" + a); });
    }
    void Note(const std::string& what) { trace.push_back(At(what, now)); }
    // Steps by hand in 1/8 s until `seconds` have passed.
    void Run(double seconds) {
        for (double end = now + seconds; now < end;) {
            // The clock moves before Advance, so an event carries the time at the end of its step:
            // "lift", set at 0, is noted at 0.125. Steps of 1/8 s add up exactly, so the loop
            // stops right at end. Calling Advance directly leaves this clock where it was.
            now += 0.125;
            player->Advance(0.125f);
        }
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        // rfind from position 0 can match only at the front, which makes this a test for a prefix.
        for (const auto& t : trace) n += t.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    Node* node = nullptr;
    ArmaturePlayer* player = nullptr;
    Trace trace;
    double now = 0;
};

TEST_F(ArmaturePlayerTest, CompletesAfterItsDurationTimesTheRepeatCount) {
    struct Case {
        const char* name;
        int repeat;
        int passes;
        double end;
    };
    // A repeat of -1 takes the count stored with the animation: "jump" lasts 0.5 s and has a count
    // of 2, so it ends at 1.0 s after two passes.
    const std::vector<Case> cases = {
        {"jump", -1, 2, 1.0},  // the animation's own count
        {"", -1, 2, 1.0},      // the default animation
        {"walk", 3, 3, 3.0},
        {"walk", 1, 1, 1.0},
    };
    for (const Case& c : cases) {
        trace.clear();
        now = 0;
        ASSERT_TRUE(player->Play(c.name, c.repeat));
        // Stops one step short of the end, so finishing early fails here and finishing late fails
        // after the next step.
        Run(c.end - 0.125);
        EXPECT_TRUE(player->IsPlaying()) << c.name;
        EXPECT_EQ(Count("complete:"), 0) << c.name;
        Run(0.125);
        EXPECT_FALSE(player->IsPlaying()) << c.name;
        EXPECT_EQ(Count("loop:"), c.passes) << c.name;
        EXPECT_EQ(trace.back(), At("complete:" + player->CurrentAnimation(), c.end)) << c.name;
        // Running on after the end must not complete it again.
        Run(2);
        EXPECT_EQ(Count("complete:"), 1) << c.name;
    }
}

TEST_F(ArmaturePlayerTest, EventsFireAtTheirTimesInEveryPass) {
    player->Play("walk", 2);
    Run(3);
    // The second pass starts in the step that ends the first, so its "lift" comes at 1.0, after
    // "land" and the loop. At the last end no new pass begins and "complete" follows the loop.
    EXPECT_EQ(trace, (Trace{At("lift", 0.125), At("step", 0.25), At("land", 1.0),
                            At("loop:walk", 1.0), At("lift", 1.0), At("step", 1.25),
                            At("land", 2.0), At("loop:walk", 2.0), At("complete:walk", 2.0)}));
}

TEST_F(ArmaturePlayerTest, RepeatCountZeroLoopsUntilStopped) {
    player->Play("walk", 0);
    Run(10);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Count("loop:walk"), 10);
    EXPECT_EQ(Count("step"), 10);
    // Stopping clears the current name and does not count as completing.
    player->StopAll();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->CurrentAnimation(), "");
    Run(2);
    EXPECT_EQ(Count("complete:"), 0);
}

TEST_F(ArmaturePlayerTest, NamesDurationsAndUnknownAnimations) {
    EXPECT_EQ(player->AnimationNames(), (std::vector<std::string>{"idle", "walk", "jump"}));
    EXPECT_EQ(player->Duration("jump"), 0.5f);
    EXPECT_EQ(player->Duration("fly"), 0.0f);
    player->Play("walk");
    // A failed Play leaves the running animation as it was.
    EXPECT_FALSE(player->Play("fly"));
    EXPECT_EQ(player->CurrentAnimation(), "walk");
    EXPECT_TRUE(player->IsPlaying());
    // Two calls asked for "fly", Duration and Play, and two lines are logged.
    EXPECT_EQ(log_.Count("'fly'"), 2u);
}

TEST_F(ArmaturePlayerTest, ListenersMayPlayOnOrDestroyThePlayer) {
    // "jump" ends at 1.0 s and this listener starts "walk" from within Advance. What Advance does
    // after the callback must not stop or clear the new animation.
    player->Completed().Add([this](const std::string& a) {
        if (a == "jump") player->Play("walk");
    });
    player->Play("jump");
    Run(1.125);
    EXPECT_EQ(player->CurrentAnimation(), "walk");
    EXPECT_TRUE(player->IsPlaying());

    player->EventFired().Add([this](const std::string&, const AnimationEventData& e) {
        if (e.name == "step") DestroyImmediate(node);
    });
    trace.clear();
    const Handle<ArmaturePlayer> alive(player);
    // Two seconds would carry "walk" past "land" and its end. "lift" is missing from the trace
    // because it fired in the last step of Run, before the clear. The stamp stays 1.125, since
    // only Run moves the clock.
    player->Advance(2.0f);  // gone at "step": nothing after it may run
    EXPECT_FALSE(alive);
    EXPECT_EQ(trace, (Trace{At("step", 1.125)}));
}

TEST_F(ArmaturePlayerTest, StartsItsStartAnimationAndRunsOnScaledGameTime) {
    Node* n = Node::Create("veldrin");
    auto* p = n->AddComponent<ArmaturePlayer>();
    p->SetStartAnimation("walk");
    p->SetAnimations(Armature());  // arriving after creation starts it
    EXPECT_EQ(p->CurrentAnimation(), "walk");
    StepFrame(0.5);
    EXPECT_TRUE(p->IsPlaying());
    Time::SetTimeScale(0);
    // Five seconds at scale 0 add nothing, so "walk" has 0.5 s behind it and ends only after the
    // next 0.5 s.
    StepFrame(5);
    EXPECT_TRUE(p->IsPlaying());
    Time::SetTimeScale(1);
    StepFrame(0.5);
    EXPECT_FALSE(p->IsPlaying());
}

}  // namespace
