/*
 * Drives skeleton players through fixed time steps and compares the events they raise with an
 * expected trace. The fixture's listeners turn each event, loop and end into a line stamped with
 * the test's own clock, so a trace checks order and timing together. The last test uses a UI
 * player instead, steps it through the engine's frame, and lets listeners replace its data or
 * destroy it in the middle of a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/UiSkeletonPlayer.h"
#include "engine/core/Engine.h"
#include "tests/engine/anim/AnimFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using qvtest::Anim;
using qvtest::At;
using qvtest::Ev;
using Trace = std::vector<std::string>;

// Lengths and event times are multiples of the 0.125 step used by Run, so each event falls exactly
// on a step and its stamp is exact.
AnimationSet Figure() {
    AnimationSet s;
    s.animations = {
        Anim("animation", 1.0f),
        Anim("run", 0.5f, 1, {Ev(0.25f, "foot")}),
        Anim("gongji", 0.75f, 1, {Ev(0.5f, "hit")}),
    };
    return s;
}

class SkeletonPlayerTest : public qvtest::EngineTest {
protected:
    SkeletonPlayerTest() {
        Node* n = Node::Create("figure");
        player = n->AddComponent<SkeletonPlayer>();
        // Chosen before the data is handed over, because a player can start an animation as soon
        // as it gets its data, as the UI player in the last test does.
        player->SetStartingAnimation("");
        player->SetAnimations(Figure());
        player->EventFired().Add(
            [this](int track, const std::string&, const AnimationEventData& e) {
                Note(std::to_string(track) + ":" + e.name);
            });
        player->LoopCompleted().Add([this](int track, const std::string& a) {
            Note(std::to_string(track) + ":loop:" + a);
        });
        player->Completed().Add(
            [this](int track, const std::string& a) { Note(std::to_string(track) + ":end:" + a); });
    }
    void Note(const std::string& what) { trace.push_back(At(what, now)); }
    // Moves the clock before advancing the player, so whatever fires within a step is stamped with
    // that step's end. 0.125 is exact in binary, so the sums do not drift; a length that is not a
    // multiple of it is rounded up to the next step.
    void Run(double seconds) {
        for (double end = now + seconds; now < end;) {
            now += 0.125;
            player->Advance(0.125f);
        }
    }

    SkeletonPlayer* player = nullptr;
    Trace trace;
    double now = 0;
};

TEST_F(SkeletonPlayerTest, TracksLoopOrEndAndHoldTheirLastAnimation) {
    ASSERT_TRUE(player->SetAnimation(0, "run", true));
    ASSERT_TRUE(player->SetAnimation(1, "gongji", false));
    Run(1.5);
    // Within one step track 0 reports before track 1. A non-looping animation reports its finished
    // pass as a loop first and then its end, both at 0.75 here.
    EXPECT_EQ(trace, (Trace{At("0:foot", 0.25), At("0:loop:run", 0.5), At("1:hit", 0.5),
                            At("0:foot", 0.75), At("1:loop:gongji", 0.75), At("1:end:gongji", 0.75),
                            At("0:loop:run", 1.0), At("0:foot", 1.25), At("0:loop:run", 1.5)}));
    // An ended track keeps its animation's name until it is cleared.
    EXPECT_EQ(player->CurrentAnimation(1), "gongji");
    EXPECT_TRUE(player->IsComplete(1));
    EXPECT_FALSE(player->IsComplete(0));
    player->ClearTrack(1);
    EXPECT_EQ(player->CurrentAnimation(1), "");
}

TEST_F(SkeletonPlayerTest, QueuedAnimationsFollowTheCurrentOne) {
    // Three queued plays of a non-looping animation run back to back.
    player->AddAnimation(0, "run", false);
    player->AddAnimation(0, "run", false);
    player->AddAnimation(0, "run", false);
    Run(2);
    Trace ends;
    for (const auto& t : trace)
        if (t.find(":end:") != std::string::npos) ends.push_back(t);
    // The first play starts at once on the idle track, so the 0.5 second passes end at 0.5, 1.0
    // and 1.5 without gaps.
    EXPECT_EQ(ends, (Trace{At("0:end:run", 0.5), At("0:end:run", 1.0), At("0:end:run", 1.5)}));

    // After a looping one, the queued animation takes over at the end of the pass.
    trace.clear();
    // The clock restarts along with the trace, so the stamps below count from here.
    now = 0;
    player->SetAnimation(0, "animation", true);
    Run(0.25);
    player->AddAnimation(0, "gongji", false);
    Run(1.0);
    // Queued at 0.25, the new animation waits for the 1 second pass to finish. Being replaced also
    // makes the looping animation report an end. The follower starts at 1.0 and, 0.75 long, ends
    // at 1.75.
    EXPECT_EQ(trace, (Trace{At("0:loop:animation", 1.0), At("0:end:animation", 1.0)}));
    EXPECT_EQ(player->CurrentAnimation(0), "gongji");
    Run(0.75);
    EXPECT_EQ(trace.back(), At("0:end:gongji", 1.75));

    // Setting an animation drops the queue.
    player->SetAnimation(0, "run", false);
    player->AddAnimation(0, "gongji", false);
    player->SetAnimation(0, "animation", false);
    // Long enough for a surviving queue entry to have taken over after the 1 second animation.
    Run(3);
    EXPECT_EQ(player->CurrentAnimation(0), "animation");
}

TEST_F(SkeletonPlayerTest, TimeScaleZeroFreezesAndTwoDoubles) {
    player->SetAnimation(1, "animation", true);
    player->SetTimeScale(2);
    Run(0.5);
    // Stamps use unscaled time: at double speed the 1 second pass finishes after 0.5.
    EXPECT_EQ(trace, (Trace{At("1:loop:animation", 0.5)}));
    player->SetTimeScale(0);
    Run(10);
    EXPECT_EQ(trace.size(), 1u);
    player->SetTimeScale(1);
    Run(1);
    // The clock stands at 0.5 + 10 + 1 = 11.5. The frozen stretch added no progress, so one whole
    // pass fits into the last second.
    EXPECT_EQ(trace.back(), At("1:loop:animation", 11.5));
    player->SetTimeScale(-3);
    EXPECT_EQ(player->TimeScale(), 0.0f);
}

TEST_F(SkeletonPlayerTest, CurrentAnimationByName) {
    player->SetLoop(false);
    player->SetAnimationName("run");
    Run(0.25);
    player->SetAnimationName("run");  // the same name keeps it running
    Run(0.25);
    // A restart at 0.25 would have moved the end to 0.75.
    EXPECT_EQ(trace.back(), At("0:end:run", 0.5));
    EXPECT_FALSE(player->SetAnimation(0, "fly", true));
    EXPECT_FALSE(player->SetAnimation(9, "run", true));
    // Both refused calls leave the track's animation as it was.
    EXPECT_EQ(player->AnimationName(), "run");
    player->SetAnimationName("");
    EXPECT_EQ(player->AnimationName(), "");
    EXPECT_TRUE(log_.Contains("'fly'"));
    EXPECT_TRUE(log_.Contains("track 9"));
}

TEST_F(SkeletonPlayerTest, WorldAndUiPlayersStartTheDefaultAnimationAndCarryAColour) {
    Node* n = Node::Create("ui figure");
    auto* ui = n->AddComponent<UiSkeletonPlayer>();
    ui->SetAnimations(Figure());
    EXPECT_EQ(ui->AnimationName(), "animation");  // looping by default
    // The UI player is not a SkeletonPlayer, so code that wants either kind must look it up by the
    // shared base.
    EXPECT_EQ(n->GetComponent<SkeletonPlayer>(), nullptr);
    EXPECT_EQ(n->GetComponent<SkeletonPlayerBase>(), ui);

    StepFrame(2.5);  // through the frame, on game time
    // After 2.5 seconds a single play of the 1 second animation would be complete.
    EXPECT_FALSE(ui->IsComplete(0));
    EXPECT_EQ(ui->AnimationName(), "animation");

    ui->SetColor({1, 0, 0, 1});
    ui->SetAlpha(0.5f);
    EXPECT_EQ(ui->GetColor(), Color(1, 0, 0, 0.5f));

    // A listener that replaces the data mid-step stops that step cleanly.
    ui->SetAnimation(0, "run", true);
    const auto replace = ui->EventFired().Add(
        [ui](int, const std::string&, const AnimationEventData&) { ui->SetAnimations(Figure()); });
    // Five seconds hold ten passes of "run", but the first "foot" swaps the data, and the step
    // must not carry on with the tracks it had.
    ui->Advance(5);
    EXPECT_EQ(ui->AnimationName(), "");
    // Left in place, it would swap the data again at 0.25, before "run" could complete below.
    ui->EventFired().Remove(replace);

    // So may one that destroys the player.
    ui->Completed().Add([n](int, const std::string&) { DestroyImmediate(n); });
    ui->SetAnimation(0, "run", false);
    // Both tracks end in the same step, so the player is destroyed while track 1 is still due.
    ui->SetAnimation(1, "run", false);
    // Only the handle may be asked afterwards, since the raw pointer dangles once the node is
    // gone.
    const Handle<UiSkeletonPlayer> alive(ui);
    ui->Advance(1);
    EXPECT_FALSE(alive);
}

}  // namespace
