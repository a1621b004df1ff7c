/*
 * Plays small authored scenes in a headless engine and compares what their behaviours have done at
 * chosen moments of game time. A test builds its scene from components and id references, loads
 * it, notes a start time and steps whole frames to points just before or after an expected change,
 * so small margins absorb the frame length. Taps enter through ElementContent, through scripted
 * input or by calling the authored method by name. The handbook test builds its nodes directly and
 * also reads the calls recorded by the Android bridge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AuthoredCalls.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/AutoDoor.h"
#include "foundation/CaiDaiAniModule.h"
#include "foundation/JumpController.h"
#include "foundation/MoveAds.h"
#include "foundation/OpenWin.h"
#include "foundation/PXUtils.h"
#include "foundation/P_FloatAni.h"
#include "foundation/PaperCreater.h"
#include "foundation/PersonMove.h"
#include "level/ClickOpenWindow.h"
#include "level/ClickToMove.h"
#include "level/ClickXue.h"
#include "level/ElementContent.h"
#include "level/ElmentMoveAni.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/MoveZhangAi.h"
#include "level/OpenHandBook.h"
#include "level/cards/HandBookTC_Level.h"
#include "tests/level/SceneBehaviourFixture.h"
#include "tests/platform/PlatformTestRig.h"
#include "tests/support/SceneBuilder.h"

namespace {

using engine::Node;
using engine::Vec3;
using scenebehaviourtest::SceneTest;
namespace sb = qvtest::scene;

// Tolerance for poses that should have settled exactly; values sampled in mid-motion get wider
// bounds.
constexpr float kEps = 1e-4f;

// ---- JumpController ------------------------------------------------------------

const sb::Scene kHopper{
    sb::Obj("Hopper")
        .With(sb::Comp("JumpController")
                  .Field("mainObj", sb::Ref(1))
                  .Field("shadow", sb::Ref(2))
                  .Field("dialog", sb::Ref(3))
                  .Field("sprite_shadow", sb::Ref(2))
                  .Field("delayTime", 0.5))
        .Children({sb::Obj("body").Id(1),
                   sb::Obj("shadow").Id(2).Position(0.1, -0.5).With(sb::Comp("SpriteRenderer")),
                   sb::Obj("dialog").Id(3).Position(0.2, 0.8)})};

class JumpControllerTest : public SceneTest {};

TEST_F(JumpControllerTest, HopsLeftLandsAtMinus036AndComesBackWithBubbleAndShadow) {
    // Taken before Load, so the frames that Load steps count towards the delay.
    const double t0 = Now();
    Load(kHopper);
    Node* body = Find("Hopper/body");
    Node* shadow = Find("Hopper/shadow");
    Node* dialog = Find("Hopper/dialog");
    auto* shadowSprite = shadow->GetComponent<engine::SpriteRenderer>();

    // Delay 0.5 + lead 1: the first hop runs from 1.5 to 2.1; the shadow
    // shrinks and fades to its smallest at the top of the arc.
    StepTo(t0, 1.45);
    // At 1.45 s the hop is still 0.05 s away.
    EXPECT_NEAR(body->LocalPosition().x, 0, kEps) << "still waiting";
    float minScale = 1, minAlpha = 1;
    // Sampling each frame across the hop catches the top of the arc without having to stop exactly
    // on it, which is why the minima below allow 0.02.
    while (Now() < t0 + 2.1) {
        StepFrames(1);
        minScale = std::min(minScale, shadow->LocalScale().x);
        minAlpha = std::min(minAlpha, shadowSprite->color.a);
    }
    EXPECT_NEAR(minScale, 0.6f, 0.02f);
    EXPECT_NEAR(minAlpha, 0.4f, 0.02f);

    // The hop ended at 2.1 s and the wait runs until 4.1 s, so at 3.0 s everything has to be at
    // rest.
    StepTo(t0, 3.0);  // landed, waiting 2 s
    EXPECT_NEAR(body->LocalPosition().x, -0.36f, kEps);
    EXPECT_NEAR(body->LocalPosition().y, 0, kEps);
    // The bubble keeps its own offset from the body: 0.2 moves to -0.16, while its height returns
    // to 0.8.
    EXPECT_NEAR(dialog->LocalPosition().x, 0.2f - 0.36f, kEps);
    EXPECT_NEAR(dialog->LocalPosition().y, 0.8f, kEps);
    // The shadow shifts sideways by the same 0.36, from 0.1 to -0.26, and is back at full size and
    // alpha after landing.
    EXPECT_NEAR(shadow->LocalPosition().x, 0.1f - 0.36f, kEps);
    EXPECT_NEAR(shadow->LocalPosition().y, -0.5f, kEps);
    EXPECT_NEAR(shadow->LocalScale().x, 1, kEps);
    EXPECT_NEAR(shadowSprite->color.a, 1, kEps);

    // The way back runs from 4.1 to 4.7 s, so 4.4 s is its middle.
    StepTo(t0, 4.4);  // hopping back, turned round
    EXPECT_NEAR(body->LocalEulerAngles().y, 180, 0.01f);
    EXPECT_NEAR(dialog->LocalEulerAngles().y, 180, 0.01f);

    // This falls in the second wait, from 4.7 to 6.7 s, after which the loop starts over.
    StepTo(t0, 5.5);  // home, facing forward again
    EXPECT_NEAR(body->LocalPosition().x, 0, kEps);
    EXPECT_NEAR(body->LocalEulerAngles().y, 0, 0.01f);
    EXPECT_NEAR(dialog->LocalPosition().x, 0.2f, kEps);
    EXPECT_NEAR(shadow->LocalPosition().x, 0.1f, kEps);

    // One loop lasts 1 + 4T + 2B = 6.2 s; endless loops restart the hop.
    StepTo(t0, 0.5 + 6.2 + 1.15);
    // The second loop starts at 6.7 s and its hop at 7.7 s, so at 7.85 s the body is 0.15 s into
    // the air: left of home and above the ground.
    EXPECT_LT(body->LocalPosition().x, -0.01f);
    EXPECT_GT(body->LocalPosition().y, 0.01f);
}

TEST_F(JumpControllerTest, WithoutAJumperNothingPlays) {
    Load(sb::Scene{sb::Obj("Hopper")
                       .With(sb::Comp("JumpController")
                                 .Field("shadow", sb::Ref(2))
                                 .Field("dialog", sb::Ref(3))
                                 .Field("delayTime", 0.1))
                       .Children({sb::Obj("shadow").Id(2).Position(0.1, -0.5),
                                  sb::Obj("dialog").Id(3).Position(0.2, 0.8)})});
    auto* jc = Get<JumpController>("Hopper");
    // With a delay of 0.1 s and the lead of 1 s, a hop would have ended at 1.7 s, so 3 s is long
    // enough for a moved bubble or shadow to show.
    StepSeconds(3);
    EXPECT_FALSE(jc->sequenceMain.IsActive());
    EXPECT_FALSE(jc->sequenceDialog.IsActive());
    EXPECT_FALSE(jc->sequenceShadow.IsActive());
    // Exact equality is meant: without a jumper the authored positions must not be written at all.
    EXPECT_EQ(Find("Hopper/shadow")->LocalPosition(), Vec3(0.1f, -0.5f, 0));
    EXPECT_EQ(Find("Hopper/dialog")->LocalPosition(), Vec3(0.2f, 0.8f, 0));
}

TEST_F(JumpControllerTest, ZeroDelayIsRandomOtherDelaysAreKeptAndDestroyStopsTheHops) {
    struct Case {
        const char* delay;
        float lo, hi;
    };
    // A delay of 0 must be replaced by a value from 0.2 to 3.5, whereas equal bounds for 1.25
    // demand that it is kept unchanged.
    for (const Case& c : {Case{"0", 0.2f, 3.5f}, Case{"1.25", 1.25f, 1.25f}}) {
        const sb::Scene scene{
            sb::Obj("H")
                .With(sb::Comp("JumpController")
                          .Field("mainObj", sb::Ref(1))
                          .Field("delayTime", engine::JsonValue::Parse(c.delay).value))
                .Child(sb::Obj("body").Id(1))};
        // Each case loads under its own name, J0 and J1.25, because both scenes are registered
        // with the same engine.
        Load(scene, std::string("J") + c.delay);
        auto* jc = Get<JumpController>("H");
        EXPECT_GE(jc->delayTime, c.lo) << c.delay;
        EXPECT_LE(jc->delayTime, c.hi) << c.delay;
        EXPECT_TRUE(jc->sequenceMain.IsActive());
        // The sequence is copied out first, as jc must not be read once it has been destroyed.
        engine::Sequence main = jc->sequenceMain;
        engine::DestroyImmediate(jc);
        EXPECT_FALSE(main.IsActive()) << "killed with the component";
    }
}

// ---- AutoDoor ----------------------------------------------------------------------

class AutoDoorTest : public SceneTest {};

TEST_F(AutoDoorTest, ObjectsTakeTurnsEveryFiveSecondsWhileTheDoorToggles) {
    Load(sb::Scene{sb::Obj("o0").Id(1), sb::Obj("o1").Id(2).Active(false),
                   sb::Obj("o2").Id(3).Active(false), sb::Obj("open").Id(4),
                   sb::Obj("closed").Id(5).Active(false),
                   sb::Obj("Door").With(sb::Comp("AutoDoor")
                                            .Field("objs", sb::Refs({1, 2, 3}))
                                            .Field("OpenDoor", sb::Ref(4))
                                            .Field("CloseDoor", sb::Ref(5)))});
    // o1 and o2 start inactive and must still be found, hence the lookup with true instead of
    // Find.
    Node* objs[3] = {Node::FindInScenes("o0", true), Node::FindInScenes("o1", true),
                     Node::FindInScenes("o2", true)};
    Node* open = Node::FindInScenes("open", true);
    auto shown = [&] {
        return std::vector<bool>{objs[0]->ActiveSelf(), objs[1]->ActiveSelf(),
                                 objs[2]->ActiveSelf()};
    };
    using V = std::vector<bool>;
    // Calls 1..6: hide 0, show 1, hide 1, show 2, hide 2, show 0.
    const std::vector<V> expected = {V{false, false, false}, V{false, true, false},
                                     V{false, false, false}, V{false, false, true},
                                     V{false, false, false}, V{true, false, false}};
    // Load has already run the first call, so t0 marks call 1 and the table is checked from there
    // without waiting.
    const double t0 = Now();
    for (size_t call = 0; call < expected.size(); ++call) {
        // Call k + 1 is due 5k seconds after the first; index 3, for example, is read at 15.05 s,
        // just after the fourth call.
        if (call > 0) StepTo(t0, 5.0 * static_cast<double>(call) + 0.05);
        EXPECT_EQ(shown(), expected[call]) << "after call " << call + 1;
        // The door starts open and call 1 hides it, so it is shown again after calls 2, 4 and 6,
        // which have odd indices.
        EXPECT_EQ(open->ActiveSelf(), call % 2 == 1) << "the door toggles on every call";
    }
    // 29.9 s is just short of the seventh call, so the state of the sixth must still hold.
    StepTo(t0, 5.0 * 6 - 0.1);
    EXPECT_EQ(shown(), expected.back()) << "nothing between calls";
}

TEST_F(AutoDoorTest, WithNoObjectsTheDoorStillTogglesAndOneLineIsLogged) {
    Load(sb::Scene{sb::Obj("open").Id(4),
                   sb::Obj("Door").With(sb::Comp("AutoDoor").Field("OpenDoor", sb::Ref(4)))});
    Node* open = Node::FindInScenes("open", true);
    EXPECT_FALSE(open->ActiveSelf());
    // One call ran during Load and two more follow at 5 and 10 s, which leaves the door hidden,
    // shown and hidden again.
    StepSeconds(10.1);
    EXPECT_FALSE(open->ActiveSelf()) << "three calls";
    EXPECT_EQ(log_.Count("has no objects to change"), 1u);
    // The counter advances even though there is no object to change.
    EXPECT_EQ(Get<AutoDoor>("Door")->count, 3);
}

// ---- MoveAds -----------------------------------------------------------------------

class MoveAdsTest : public SceneTest {
protected:
    // `boards` boards and `frames` frames, period 1 s, fades of 0.5 s.
    MoveAds* Build(int boards, int frames, int showIndex) {
        sb::Scene scene;
        std::vector<int> boardIds, frameIds;
        for (int i = 0; i < boards; ++i) {
            scene.Add(sb::Obj("b" + std::to_string(i)).Id(10 + i).With(sb::Comp("SpriteRenderer")));
            // Boards take ids from 10 and frames from 20, so the two ranges stay apart for fewer
            // than eleven boards.
            boardIds.push_back(10 + i);
        }
        for (int i = 0; i < frames; ++i) {
            scene.Add(sb::Obj("f" + std::to_string(i)).Id(20 + i).With(sb::Comp("SpriteRenderer")));
            frameIds.push_back(20 + i);
        }
        scene.Add(sb::Obj("Ads").With(sb::Comp("MoveAds")
                                          .Field("ads", sb::Refs(boardIds))
                                          .Field("twoBamboo", sb::Refs(frameIds))
                                          .Field("timer_CD", 1)
                                          .Field("dofadeTimer", 0.5)));
        Load(scene);
        auto* ads = Get<MoveAds>("Ads");
        // Set after Load, so it replaces whatever the component's first frames left there; this
        // has to happen before the 1 s countdown runs out.
        ads->showIndex = showIndex;
        return ads;
    }
    // Looks up inactive nodes too, since the tests read boards and frames that have been hidden.
    engine::SpriteRenderer* Sprite(const std::string& name) {
        Node* n = Node::FindInScenes(name, true);
        return n ? n->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
};

TEST_F(MoveAdsTest, BoardTwoHidesBoardAndFrameOneFadesAloneAndHandsOverToBoardZero) {
    MoveAds* ads = Build(3, 2, 2);
    const double t0 = Now();
    // The countdown takes 1 s and the fade 0.5 s, so the fade spans 1.0 to 1.5 s and 1.25 s is its
    // middle.
    StepTo(t0, 1.25);  // the countdown ran out; the fade is half way
    EXPECT_FALSE(Sprite("b1")->GetNode()->ActiveSelf());
    EXPECT_FALSE(Sprite("f1")->GetNode()->ActiveSelf());
    EXPECT_TRUE(Sprite("b0")->GetNode()->ActiveSelf());
    EXPECT_TRUE(Sprite("b2")->GetNode()->ActiveSelf());
    EXPECT_TRUE(Sprite("f0")->GetNode()->ActiveSelf());
    EXPECT_LT(Sprite("b2")->color.a, 1);
    EXPECT_GT(Sprite("b2")->color.a, 0);
    // Exactly 1 is expected, because a fade that had wrongly included the frame would already have
    // lowered it.
    EXPECT_EQ(Sprite("f0")->color.a, 1) << "board 2 has no frame to fade";
    EXPECT_EQ(Sprite("f1")->color.a, 1);

    StepTo(t0, 1.6);  // the fade is done
    EXPECT_EQ(ads->showIndex, 0);
    EXPECT_EQ(ads->hideIndex, 1);
    // The faded board is made opaque again as it goes to the back: order 13 at depth 0, behind
    // board 0 with order 15 at depth -5.
    EXPECT_EQ(Sprite("b2")->color, engine::Color::White());
    EXPECT_EQ(Sprite("b2")->sortingOrder, 13);
    EXPECT_EQ(Sprite("b2")->GetNode()->LocalPosition().z, 0);
    EXPECT_EQ(Sprite("b0")->sortingOrder, 15);
    EXPECT_EQ(Sprite("b0")->GetNode()->LocalPosition().z, -5);
    // Frame 0 is drawn one step above the board it belongs to, 16 over 15.
    EXPECT_EQ(Sprite("f0")->sortingOrder, 16);
}

TEST_F(MoveAdsTest, ShortListsKeepTurningWithoutTheMissingBoards) {
    // Two boards and one frame leave index 2 of the boards and index 1 of the frames without a
    // sprite.
    MoveAds* ads = Build(2, 1, 0);
    // The shortage is reported during Load, before the first turn.
    EXPECT_EQ(log_.Count("MoveAds"), 1u);
    std::vector<int> seen;
    for (int cycle = 0; cycle < 6; ++cycle) {
        // 1.6 s covers one countdown and fade of 1.5 s, so the six samples cover more than a full
        // round.
        StepSeconds(1.6);
        seen.push_back(ads->showIndex);
    }
    // 0 -> 1 -> 2 (missing: handed on at once) -> 0 ...
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), 1) != seen.end());
    // Seeing both 0 and 1 shows that the rotation did not get stuck on the missing board; the
    // exact order of samples is left open.
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), 0) != seen.end());
    EXPECT_EQ(log_.Count("MoveAds"), 1u) << "logged once";
}

// ---- tap reactions ----------------------------------------------------------------

class TapReactionsTest : public SceneTest {};

TEST_F(TapReactionsTest, ClickToMoveIsOutAfterMoveTimeBackAtFourSecondsThenTappable) {
    Load(sb::Scene{sb::Obj("cloud").Id(1),
                   sb::Obj("sky").With({sb::Comp("BoxCollider2D"), sb::Comp("ElementContent"),
                                        sb::Comp("ClickToMove")
                                            .Field("cloud", sb::Ref(1))
                                            .Field("moveTime", 1)
                                            .Field("moveDistance", 2)})});
    auto* content = Get<ElementContent>("sky");
    Node* cloud = Find("cloud");
    // No frame runs between this and the click, so the times below count from the tap itself.
    const double t0 = Now();
    content->Click(false);
    // The collider goes off within the click call, before a frame is stepped, which blocks a
    // second tap on the same frame.
    EXPECT_FALSE(content->Box2D()->Enabled());

    StepTo(t0, 1.05);
    // moveTime of 1 s has passed, so the cloud is out by the full moveDistance of 2.
    EXPECT_NEAR(cloud->LocalPosition().x, 2, kEps);
    StepTo(t0, 2.95);
    EXPECT_NEAR(cloud->LocalPosition().x, 2, kEps) << "waits until 3 s";
    // The return runs from 3 to 4 s, and at 3.5 s the cloud must be strictly between both ends.
    StepTo(t0, 3.5);
    EXPECT_LT(cloud->LocalPosition().x, 2);
    EXPECT_GT(cloud->LocalPosition().x, 0);
    StepTo(t0, 3.95);
    // The element stays closed until the cloud is home; 3.95 and 4.05 s bracket the moment it
    // opens again.
    EXPECT_FALSE(content->Box2D()->Enabled());
    StepTo(t0, 4.05);
    EXPECT_NEAR(cloud->LocalPosition().x, 0, kEps);
    EXPECT_TRUE(content->Box2D()->Enabled());
}

TEST_F(TapReactionsTest, WindowSnowAndObstacleCloseTheirElementForGood) {
    Load(sb::Scene{
        sb::Obj("win")
            .With({sb::Comp("BoxCollider2D"), sb::Comp("ElementContent"),
                   sb::Comp("ClickOpenWindow")})
            .Children({sb::Obj("first"), sb::Obj("window")}),
        sb::Obj("snow")
            .With({sb::Comp("SpriteRenderer"), sb::Comp("BoxCollider2D"),
                   sb::Comp("ElementContent"), sb::Comp("ClickXue")})
            .Child(sb::Obj("xuehua").With(sb::Comp("ParticleSystem").Field("playOnAwake", false))),
        sb::Obj("rock").Position(1, 2).With(
            {sb::Comp("BoxCollider2D"),
             sb::Comp("ElementContent").Field("clickEvent", sb::List(sb::Call(9, "Z_Move"))),
             sb::Comp("MoveZhangAi").Id(9)})});
    auto* win = Get<ElementContent>("win");
    auto* snow = Get<ElementContent>("snow");
    auto* rock = Get<ElementContent>("rock");
    auto* particles = Find("snow/xuehua")->GetComponent<engine::ParticleSystem>();
    // Makes sure that the snow is not already falling, or the check after the click would prove
    // nothing.
    ASSERT_FALSE(particles->IsPlaying());

    win->Click(false);
    snow->Click(false);
    // The rock reacts through its authored clickEvent, which calls Z_Move on the component with id
    // 9; the window and the snow have no such wiring in this scene.
    rock->Click(false);
    EXPECT_FALSE(Node::FindInScenes("win/window", true)->ActiveSelf()) << "the second child";
    EXPECT_TRUE(Find("win/first")->ActiveSelf());
    EXPECT_TRUE(particles->IsPlaying());
    // By now the snow sprite has faded to exactly 0 and the rock has slid from x = 1 to 6.5 with
    // its height untouched.
    StepSeconds(0.55);
    EXPECT_EQ(snow->SprteR()->color.a, 0);
    EXPECT_NEAR(Find("rock")->LocalPosition().x, 6.5f, kEps);
    EXPECT_EQ(Find("rock")->LocalPosition().y, 2);
    // ClickToMove opens its element again after 4 s; these three must still be closed well past
    // that.
    StepSeconds(5);
    for (ElementContent* c : {win, snow, rock}) EXPECT_FALSE(c->Box2D()->Enabled()) << c->Name();
}

// ---- OpenWin -------------------------------------------------------------------------

TEST_F(TapReactionsTest, OpenWinWiredToASceneButtonRunsOnATapAndRepeatsChangeNothing) {
    // The tap below is given in screen pixels, so the size is fixed before the canvas is loaded.
    engine::Screen::SetSize(720, 1280);
    Load(sb::Scene{
        sb::Obj("Bag").Id(1), sb::Obj("Closed").Id(2),
        sb::Obj("Canvas")
            .With(sb::Comp("Canvas"))
            .Child(sb::Obj("Btn").With(
                {sb::Comp("UiRect").Field("sizeDelta", sb::List(200, 100)), sb::Comp("Image"),
                 sb::Comp("Button").Field("onClick", sb::List(sb::Call(3, "Z_Open")))})),
        sb::Obj("Switch").Id(3).With(
            sb::Comp("OpenWin").Field("openWin", sb::Ref(1)).Field("closeWin", sb::Ref(2)))});
    Node* bag = Node::FindInScenes("Bag", true);
    Node* closed = Node::FindInScenes("Closed", true);
    // Hidden first, so that seeing it active later can be credited to the tap.
    PXUtils::Hide(bag);

    engine::ScriptedInput in;
    // (360, 640) is the centre of the 720 by 1280 screen, inside the 200 by 100 button; press and
    // release each get a frame of their own.
    in.Press(0, {360, 640});
    StepFrames(1);
    in.Release(0);
    StepFrames(1);
    EXPECT_TRUE(bag->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());

    auto* sw = Get<OpenWin>("Switch");
    // Opening what is already open must leave both windows as they are, and the doubled Z_Close
    // checks the same for closing.
    sw->Z_Open();
    EXPECT_TRUE(bag->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    sw->Z_Close();
    sw->Z_Close();
    EXPECT_FALSE(bag->ActiveSelf());
    EXPECT_TRUE(closed->ActiveSelf());
}

// ---- PersonMove, PaperCreater ----------------------------------------------------------

TEST_F(TapReactionsTest, PersonMoveWalksItsPathAndStandsStillWithoutOne) {
    Load(sb::Scene{sb::Obj("p1").Id(1).Position(4, 0), sb::Obj("p2").Id(2).Position(4, 4),
                   sb::Obj("walker").With(sb::Comp("PersonMove").Field("paths", sb::Refs({1, 2}))),
                   sb::Obj("idle").Position(1, 1).With(sb::Comp("PersonMove"))});
    EXPECT_TRUE(Get<PersonMove>("walker")->tween.IsActive());
    EXPECT_FALSE(Get<PersonMove>("idle")->tween.IsActive());
    EXPECT_TRUE(log_.Contains("has no waypoints"));
    // Long enough for the walker to leave the origin visibly; its speed is not pinned, so the
    // check asks merely for x above 0.5.
    StepSeconds(20);
    Vec3 p = Find("walker")->Position();
    EXPECT_GT(p.x, 0.5f) << "on its way";
    // Without waypoints there is no tween, so the authored position must be kept exactly.
    EXPECT_EQ(Find("idle")->Position(), Vec3(1, 1, 0));
}

TEST_F(TapReactionsTest, PaperCreaterDealsOnRightClickAndLeavesExtraPositionsEmpty) {
    Load(sb::Scene{sb::Obj("s1").Id(1).Position(1, 0), sb::Obj("s2").Id(2).Position(2, 0),
                   sb::Obj("s3").Id(3).Position(3, 0), sb::Obj("a").Id(4).Position(9, 9),
                   sb::Obj("b").Id(5).Position(9, 9),
                   sb::Obj("Papers").With(sb::Comp("PaperCreater")
                                              .Field("_postions", sb::Refs({1, 2, 3}))
                                              .Field("_objPapers", sb::Refs({4, 5})))});
    engine::ScriptedInput in;
    // Button 0 goes first, while both papers are still at (9, 9), so a deal on the wrong button
    // would be noticed.
    in.MouseDown(0);
    StepFrames(1);
    in.MouseUp(0);
    StepFrames(1);
    EXPECT_EQ(Find("a")->Position(), Vec3(9, 9, 0)) << "only the secondary button deals";

    in.MouseDown(1);
    StepFrames(1);
    in.MouseUp(1);
    StepFrames(1);
    // Which paper gets which place is random, so the places are compared as a set: two papers fill
    // x = 1 and 2, and x = 3 stays empty.
    std::set<float> xs = {Find("a")->Position().x, Find("b")->Position().x};
    EXPECT_EQ(xs, (std::set<float>{1, 2}));
    EXPECT_EQ(log_.Count("extra positions stay empty"), 1u);
    // A second deal meets the same surplus position and must not log it again.
    Get<PaperCreater>("Papers")->Random();
    EXPECT_EQ(log_.Count("extra positions stay empty"), 1u) << "logged once";
}

// ---- ambient motion -------------------------------------------------------------------

TEST_F(TapReactionsTest, ElmentMoveAniDipsOutOfReachAndRisesOnA135SecondLoop) {
    Load(sb::Scene{
        sb::Obj("E")
            .Position(0, -5.8)
            .With({sb::Comp("IElmement"), sb::Comp("ElmentMoveAni")})
            .Child(sb::Obj("main").Child(sb::Obj("content").With(sb::Comp("ElementContent"))))});
    Node* e = Find("E");
    auto* content = Find("E/main/content")->GetComponent<ElementContent>();
    const double t0 = Now();
    // The element is already out of reach during the dip, long before it is fully down.
    StepTo(t0, 1.0);
    EXPECT_FALSE(content->Enabled());
    StepTo(t0, 6.4);
    // The dip takes it 0.4 down, from -5.8 to -6.2.
    EXPECT_NEAR(e->LocalPosition().y, -6.2f, kEps) << "held down";
    // The content becomes reachable between 8.45 and 8.6 s, while the rest of the rise is still to
    // come.
    StepTo(t0, 8.45);
    EXPECT_FALSE(content->Enabled());
    StepTo(t0, 8.6);
    EXPECT_TRUE(content->Enabled());
    // 13.45 s is just before the loop ends at 13.5 s, so the height should be within 0.05 of -5.8.
    StepTo(t0, 13.45);
    EXPECT_GT(e->LocalPosition().y, -5.85f) << "nearly back up";
    // Half a second into the second loop the content is disabled again, which shows that the whole
    // cycle repeats.
    StepTo(t0, 14.0);
    EXPECT_FALSE(content->Enabled()) << "the next loop began";
}

TEST_F(TapReactionsTest, FloatBobsAndRibbonPieceFliesOutFading) {
    Load(sb::Scene{
        sb::Obj("float").Position(0, 1).With(sb::Comp("P_FloatAni").Field("_yOffset", 0.5)),
        sb::Obj("Canvas")
            .With(sb::Comp("Canvas"))
            .Child(sb::Obj("piece").With(
                {sb::Comp("UiRect").Field("anchoredPosition", sb::List(10, -20)), sb::Comp("Image"),
                 sb::Comp("CaiDaiAniModule")}))});
    Node* f = Find("float");
    Node* piece = Find("Canvas/piece");
    const double t0 = Now();
    StepTo(t0, 0.3);
    // After 0.3 s the piece is at three times its start offset, from (10, -20) to (30, -60), and
    // fully transparent.
    EXPECT_NEAR(piece->LocalPosition().x, 30, kEps);
    EXPECT_NEAR(piece->LocalPosition().y, -60, kEps);
    EXPECT_EQ(piece->GetComponent<engine::Image>()->Alpha(), 0);
    // Up and down in 0.8 s each way (a frame of slack: it started a frame ago).
    StepTo(t0, 0.8);
    // The offset of 0.5 lifts it from 1 to 1.5; the looser tolerance of 0.03 covers the frame of
    // slack.
    EXPECT_NEAR(f->Position().y, 1.5f, 0.03f);
    StepTo(t0, 1.6);
    EXPECT_NEAR(f->Position().y, 1.0f, 0.03f);
    // 2.4 s is the top of the second rise, so the motion repeats instead of ending after one trip.
    StepTo(t0, 2.4);
    EXPECT_NEAR(f->Position().y, 1.5f, 0.03f);
}

// ---- OpenHandBook ---------------------------------------------------------------------

class OpenHandBookTest : public platformtest::PlatformTest {
protected:
    void SetUp() override { platformtest::PlatformTest::SetUp(); }
    // Collects the first argument of each recorded send_maidian call in order; a call without
    // arguments still counts, as an empty string.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& call : engine::AndroidBridge::Get().StandIn()->Calls())
            if (call.method == "send_maidian") out.push_back(call.args.empty() ? "" : call.args[0]);
        return out;
    }
};

TEST_F(OpenHandBookTest, ReportsTheCityAndOpensTheHandbook) {
    Node* level = Node::Create("Level");
    // This id is what the report must carry as countInfo.
    level->AddComponent<LevelSceneMananger>()->levelID = 7;
    auto* popups = level->AddComponent<LevelCommonEffectMgr>();
    Node* book = Node::Create("HandBook", level);
    auto* hb = book->AddComponent<HandBookTC_Level>();
    Node* window = Node::Create("main", book);
    Node* mask = Node::Create("zhezhao", book);
    // The handbook starts closed, hidden and scaled to zero, so opening it has to restore the
    // scale as well as activate the window and its mask.
    window->SetActive(false);
    mask->SetActive(false);
    window->SetLocalScale({0, 0, 0});
    hb->main = window;
    hb->zhezhao = mask;
    // The button is given no reference to the handbook; it has to reach it through these fields.
    popups->handBookTC_Level_Obj = book;
    popups->handBookTC_Level_Service = hb;
    // Placed on a node outside the level, so that it survives the level's destruction below.
    auto* button = Node::Create("Btn")->AddComponent<OpenHandBook>();

    // Calls the method by its authored name, which also proves that the name is registered.
    ASSERT_TRUE(engine::AuthoredMethods::CallOn(*button, "Z_BtnCick_OpenHandBook"));
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_NE(Sent()[0].find(R"("eventID":"tujian_dj","countInfo":"7")"), std::string::npos)
        << Sent()[0];
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_TRUE(mask->ActiveSelf());
    EXPECT_EQ(window->LocalScale(), Vec3(1, 1, 1));

    // Outside a level there is no city to report, and no handbook: lines, no crash.
    engine::DestroyImmediate(level);
    button->Z_BtnCick_OpenHandBook();
    // The count is unchanged, so the second press sent no report.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(log_.Contains("no level handbook to open"));
}

}  // namespace
