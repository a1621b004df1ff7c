/*
 * Drives the level's animation triggers and two image components through scenes built in code,
 * checking what they show and whether they still take taps. Nodes and components are written as
 * data and joined by numeric ids: Ref(n) fills a field with the object numbered n, and Call(n,
 * method) makes a click event run a method on component n. The tests load such a scene, then click
 * an element, press at screen points or read a property directly, stepping frames where time
 * matters. Taps on the image scene are collected in a shared list of names that SetUp empties.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ArmaturePlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/IrregularShapeImage.h"
#include "foundation/ReduceColorImage.h"
#include "level/ElementContent.h"
#include "tests/level/SceneBehaviourFixture.h"
#include "tests/support/SceneBuilder.h"

namespace {

namespace sb = qvtest::scene;

using engine::Node;
using scenebehaviourtest::SceneTest;

// Global because the recorders are created from scene data and hold no link to the fixture. Names
// are added in the order of the clicks, so a test can check which node took which tap.
std::vector<std::string> gClicks;

class ClickRecorder : public engine::Behaviour, public engine::ClickHandler {
public:
    void OnClick(engine::PointerData&) override { gClicks.push_back(Name()); }
};

// Registers the type, so that a scene can ask for it by name with Comp("ClickRecorder").
QV_COMPONENT(ClickRecorder);

class AnimPlayersTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The list outlives a single test, so names left by an earlier one have to be dropped.
        gClicks.clear();
    }
    ElementContent* Content(const char* path) { return Get<ElementContent>(path); }
};

// One clip of a player's animation list; a negative `repeat` leaves the
// count to the player.
engine::JsonValue Clip(const char* name, double duration, int repeat = -1) {
    // Clip("idle", 1) carries no repeatCount field, while Clip("idle", 1, 0) carries one with the
    // value 0: zero is written and doesn't count as unset.
    engine::JsonValue c = sb::Members({{"name", name}, {"duration", duration}});
    if (repeat >= 0) c.Set("repeatCount", repeat);
    return c;
}
// A player's "animations" field: its clips, in order.
engine::JsonValue Clips(const engine::JsonValue::Array& clips) {
    return sb::Members({{"animations", clips}});
}

// Element layout of a chat element: node / main / content with the box.
const sb::Scene kPlayers{
    sb::Obj("Giver")
        .Id(1)
        .With(sb::Comp("ChatElement"))
        .Child(sb::Obj("main").Child(sb::Obj("content").With(
            {sb::Comp("BoxCollider2D"),
             sb::Comp("ElementContent").Field("clickEvent", sb::List(sb::Call(3, "Z_Click")))}))),
    sb::Obj("Arm").Id(2).With(
        sb::Comp("ArmaturePlayer")
            .Field("animations", Clips({Clip("idle", 1, 0), Clip("wave", 0.5, 0)}))),
    sb::Obj("Ctl").With(sb::Comp("ClickPlayAnim")
                            .Id(3)
                            .Field("anim", sb::Ref(2))
                            .Field("element", sb::Ref(1))
                            .Field("time", 2)
                            .Field("playName", "wave")
                            .Field("stopName", "idle")),
    sb::Obj("Spin").Id(4).With(sb::Comp("ArmaturePlayer")
                                   .Field("startAnimation", "spin")
                                   .Field("animations", Clips({Clip("spin", 1, 0)}))),
    sb::Obj("Veldrin").With(
        {sb::Comp("BoxCollider2D"),
         sb::Comp("ElementContent").Field("clickEvent", sb::List(sb::Call(5, "PlayContoller"))),
         sb::Comp("PlayVeldrin").Id(5).Field("obj", sb::Ref(4)).Field("time", 1)}),
    sb::Obj("Skel").Id(6).With(sb::Comp("SkeletonPlayer")
                                   .Field("startAnimation", "idle")
                                   .Field("animations", Clips({Clip("idle", 1), Clip("jump", 1)}))),
    sb::Obj("Quarro").With(
        {sb::Comp("BoxCollider2D"),
         sb::Comp("ElementContent").Field("clickEvent", sb::List(sb::Call(7, "Z_ClickQuarro"))),
         sb::Comp("PlayQuarroAnim")
             .Id(7)
             .Field("skeletonAnimation", sb::Ref(6))
             .Field("playTime", 1.5)
             .Field("playName", "jump")
             .Field("endName", "idle")})};

// The timers in kPlayers are 1 second for Veldrin, 1.5 for Quarro and 2 for Giver. The checks at
// 1.1, 1.6 and 2.1 seconds each fall just after one of them ends, so the players can be told apart
// although they start together.
TEST_F(AnimPlayersTest, TimedPlayersCloseTheElementWhilePlayingThenSetTheirEndState) {
    Load(kPlayers);
    auto* arm = Get<engine::ArmaturePlayer>("Arm");
    auto* spin = Get<engine::ArmaturePlayer>("Spin");
    auto* skel = Get<engine::SkeletonPlayer>("Skel");
    ElementContent* giver = Content("Giver/main/content");
    ElementContent* veldrin = Content("Veldrin");
    ElementContent* quarro = Content("Quarro");
    EXPECT_FALSE(spin->IsPlaying()) << "stands still until tapped";

    // Taken before the clicks. Later steps are measured from this point, so frame rounding in one
    // step doesn't add to the next.
    const double t0 = Now();
    for (ElementContent* c : {giver, veldrin, quarro}) c->Click(false);
    StepFrames(1);
    // An element is closed to taps by disabling its collider, so the box is what shows whether a
    // timer is still running.
    for (ElementContent* c : {giver, veldrin, quarro})
        EXPECT_FALSE(c->Box2D()->Enabled()) << c->Name();
    EXPECT_EQ(arm->CurrentAnimation(), "wave");
    EXPECT_TRUE(spin->IsPlaying());
    EXPECT_EQ(spin->CurrentAnimation(), "spin") << "its default animation";
    EXPECT_EQ(skel->AnimationName(), "jump");

    StepTo(t0, 1.1);  // Veldrin's second is up
    EXPECT_TRUE(veldrin->Box2D()->Enabled());
    // Veldrin's player stops its clip at the end, whereas the other two switch to a named resting
    // clip.
    EXPECT_FALSE(spin->IsPlaying());
    EXPECT_FALSE(quarro->Box2D()->Enabled()) << "no second tap while the timer runs";
    StepTo(t0, 1.6);
    EXPECT_TRUE(quarro->Box2D()->Enabled());
    EXPECT_EQ(skel->AnimationName(), "idle");
    // Giver's 2 seconds aren't over at 1.6, so its box stays off and "wave" stays current; both
    // change at the 2.1 check.
    EXPECT_FALSE(giver->Box2D()->Enabled());
    EXPECT_EQ(arm->CurrentAnimation(), "wave");
    StepTo(t0, 2.1);
    EXPECT_TRUE(giver->Box2D()->Enabled());
    EXPECT_EQ(arm->CurrentAnimation(), "idle");
}

// The wall starts at height 2 and ends one unit higher, within 5.1 seconds of the click. The
// figure's time scale is 2 during the climb and 0 afterwards, which freezes its pose while the
// clip remains set.
TEST_F(AnimPlayersTest, ClimbIsAOneShotThatFreezesAtTheTop) {
    Load(sb::Scene{
        sb::Obj("Figure").Id(1).With(
            sb::Comp("SkeletonPlayer").Field("animations", Clips({Clip("animation", 1)}))),
        sb::Obj("Wall").Position(0, 2).With(
            {sb::Comp("BoxCollider2D"),
             sb::Comp("ElementContent").Field("clickEvent", sb::List(sb::Call(2, "Z_Climb"))),
             sb::Comp("Climb").Id(2).Field("person", sb::Ref(1))})});
    auto* figure = Get<engine::SkeletonPlayer>("Figure");
    ElementContent* wall = Content("Wall");
    Node* node = Find("Wall");
    const double t0 = Now();
    wall->Click(false);
    // No frame has been stepped since the click, so closing the box, starting the clip and setting
    // the speed have to happen within the click itself.
    EXPECT_FALSE(wall->Box2D()->Enabled());
    // The climb clip runs on track 1, so asking for the animation of another track would not show
    // it.
    EXPECT_EQ(figure->CurrentAnimation(1), "animation");
    EXPECT_EQ(figure->TimeScale(), 2);

    StepTo(t0, 2.5);
    // Halfway through, the height just has to lie between start and end, which leaves the pace of
    // the climb open.
    EXPECT_GT(node->LocalPosition().y, 2);
    EXPECT_LT(node->LocalPosition().y, 3);
    StepTo(t0, 5.1);
    EXPECT_NEAR(node->LocalPosition().y, 3, 1e-4);
    EXPECT_EQ(figure->TimeScale(), 0);
    // Five more seconds would give a repeated climb time to show itself.
    StepSeconds(5);
    EXPECT_NEAR(node->LocalPosition().y, 3, 1e-4) << "stays at the top";
    EXPECT_EQ(figure->TimeScale(), 0);
    EXPECT_FALSE(wall->Box2D()->Enabled()) << "closed for good";
}

TEST_F(AnimPlayersTest, IrregularImageLetsTapsOutsideItsPolygonFallThrough) {
    // Set before the scene loads, so that the canvas is laid out for this size. Its centre is
    // (360, 640), the point the taps below are offset from.
    engine::Screen::SetSize(720, 1280);
    // A 200 x 200 picture at the centre whose opaque part is a diamond.
    Load(sb::Scene{
        sb::Obj("Canvas")
            .With(sb::Comp("Canvas"))
            .Children(
                {sb::Obj("Back").With({sb::Comp("UiRect").Field("sizeDelta", sb::List(720, 1280)),
                                       sb::Comp("Image"), sb::Comp("ClickRecorder")}),
                 sb::Obj("Shape").With(
                     {sb::Comp("UiRect").Field("sizeDelta", sb::List(200, 200)),
                      sb::Comp("IrregularShapeImage"), sb::Comp("ClickRecorder"),
                      sb::Comp("PolygonCollider2D")
                          .Field("points", sb::List(sb::List(0, 100), sb::List(100, 0),
                                                    sb::List(0, -100), sb::List(-100, 0)))}),
                 sb::Obj("Plain").With({sb::Comp("UiRect")
                                            .Field("anchoredPosition", sb::List(0, 400))
                                            .Field("sizeDelta", sb::List(200, 200)),
                                        sb::Comp("IrregularShapeImage"),
                                        sb::Comp("ClickRecorder")})})});
    engine::ScriptedInput in;
    // Press and release each get a frame of their own, so the input code sees the button go down
    // and then up, which together make one click.
    auto tap = [&](engine::Vec2 p) {
        in.Press(0, p);
        StepFrames(1);
        in.Release(0);
        StepFrames(1);
    };
    // The diamond holds the points where |x| + |y| is at most 100. The offset (90, 90) sums to
    // 180, so it is outside the polygon though inside the 200 x 200 box, and Back, which fills the
    // screen behind, takes the tap.
    tap({360 + 90, 640 + 90});   // a transparent corner
    // The offset (20, -30) sums to 50, well inside the diamond.
    tap({360 + 20, 640 - 30});   // inside the diamond
    // Plain is centred at (360, 1040). The same corner offset that fell through Shape is taken
    // here, because without a polygon the whole box counts.
    tap({360 + 90, 1040 + 90});  // no polygon: a plain image
    EXPECT_EQ(gClicks, (std::vector<std::string>{"Back", "Shape", "Plain"}));
    // One message for the image without a polygon; Shape, which has one, adds none.
    EXPECT_EQ(log_.Count("has no PolygonCollider2D"), 1u);
}

TEST_F(AnimPlayersTest, ReduceColorImageTakesItsMaterialOnlyOverTheDefault) {
    Load(sb::Scene{sb::Obj("Canvas")
                       .With(sb::Comp("Canvas"))
                       .Children({sb::Obj("Default").With(sb::Comp("ReduceColorImage")),
                                  sb::Obj("Own").With(
                                      sb::Comp("ReduceColorImage").Field("material", "Glow"))})});
    // No material is given in the scene for this node, so the component puts in its own. The other
    // node names "Glow", and that choice has to survive.
    EXPECT_EQ(Get<ReduceColorImage>("Canvas/Default")->MaterialName(),
              ReduceColorImage::kMaterialName);
    EXPECT_EQ(Get<ReduceColorImage>("Canvas/Own")->MaterialName(), "Glow");
}

}  // namespace
