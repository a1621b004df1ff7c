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

namespace {

using engine::Node;
using scenebehaviourtest::SceneTest;

std::vector<std::string> gClicks;

class ClickRecorder : public engine::Behaviour, public engine::ClickHandler {
public:
    void OnClick(engine::PointerData&) override { gClicks.push_back(Name()); }
};

QV_COMPONENT(ClickRecorder);

class AnimPlayersTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        gClicks.clear();
    }
    ElementContent* Content(const char* path) { return Get<ElementContent>(path); }
};

// Element layout of a chat element: node / main / content with the box.
constexpr const char* kPlayers = R"({"objects": [
  {"id": 1, "name": "Giver", "components": [{"type": "ChatElement"}], "children": [{"name": "main", "children": [
    {"name": "content", "components": [{"type": "BoxCollider2D"}, {"type": "ElementContent",
      "fields": {"clickEvent": [{"target": {"ref": 3}, "method": "Z_Click"}]}}]}]}]},
  {"id": 2, "name": "Arm", "components": [{"type": "ArmaturePlayer", "fields": {"animations": {"animations": [
    {"name": "idle", "duration": 1, "repeatCount": 0}, {"name": "wave", "duration": 0.5, "repeatCount": 0}]}}}]},
  {"name": "Ctl", "components": [{"type": "ClickPlayAnim", "id": 3, "fields": {"anim": {"ref": 2},
    "element": {"ref": 1}, "time": 2, "playName": "wave", "stopName": "idle"}}]},

  {"id": 4, "name": "Spin", "components": [{"type": "ArmaturePlayer", "fields": {"startAnimation": "spin",
    "animations": {"animations": [{"name": "spin", "duration": 1, "repeatCount": 0}]}}}]},
  {"name": "Veldrin", "components": [{"type": "BoxCollider2D"}, {"type": "ElementContent",
      "fields": {"clickEvent": [{"target": {"ref": 5}, "method": "PlayContoller"}]}},
    {"type": "PlayVeldrin", "id": 5, "fields": {"obj": {"ref": 4}, "time": 1}}]},

  {"id": 6, "name": "Skel", "components": [{"type": "SkeletonPlayer", "fields": {"startAnimation": "idle",
    "animations": {"animations": [{"name": "idle", "duration": 1}, {"name": "jump", "duration": 1}]}}}]},
  {"name": "Quarro", "components": [{"type": "BoxCollider2D"}, {"type": "ElementContent",
      "fields": {"clickEvent": [{"target": {"ref": 7}, "method": "Z_ClickQuarro"}]}},
    {"type": "PlayQuarroAnim", "id": 7, "fields": {"skeletonAnimation": {"ref": 6}, "playTime": 1.5,
      "playName": "jump", "endName": "idle"}}]}]})";

TEST_F(AnimPlayersTest, TimedPlayersCloseTheElementWhilePlayingThenSetTheirEndState) {
    Load(kPlayers);
    auto* arm = Get<engine::ArmaturePlayer>("Arm");
    auto* spin = Get<engine::ArmaturePlayer>("Spin");
    auto* skel = Get<engine::SkeletonPlayer>("Skel");
    ElementContent* giver = Content("Giver/main/content");
    ElementContent* veldrin = Content("Veldrin");
    ElementContent* quarro = Content("Quarro");
    EXPECT_FALSE(spin->IsPlaying()) << "stands still until tapped";

    const double t0 = Now();
    for (ElementContent* c : {giver, veldrin, quarro}) c->Click(false);
    StepFrames(1);
    for (ElementContent* c : {giver, veldrin, quarro})
        EXPECT_FALSE(c->Box2D()->Enabled()) << c->Name();
    EXPECT_EQ(arm->CurrentAnimation(), "wave");
    EXPECT_TRUE(spin->IsPlaying());
    EXPECT_EQ(spin->CurrentAnimation(), "spin") << "its default animation";
    EXPECT_EQ(skel->AnimationName(), "jump");

    StepTo(t0, 1.1);  // Veldrin's second is up
    EXPECT_TRUE(veldrin->Box2D()->Enabled());
    EXPECT_FALSE(spin->IsPlaying());
    EXPECT_FALSE(quarro->Box2D()->Enabled()) << "no second tap while the timer runs";
    StepTo(t0, 1.6);
    EXPECT_TRUE(quarro->Box2D()->Enabled());
    EXPECT_EQ(skel->AnimationName(), "idle");
    EXPECT_FALSE(giver->Box2D()->Enabled());
    EXPECT_EQ(arm->CurrentAnimation(), "wave");
    StepTo(t0, 2.1);
    EXPECT_TRUE(giver->Box2D()->Enabled());
    EXPECT_EQ(arm->CurrentAnimation(), "idle");
}

TEST_F(AnimPlayersTest, ClimbIsAOneShotThatFreezesAtTheTop) {
    Load(R"({"objects": [
      {"id": 1, "name": "Figure", "components": [{"type": "SkeletonPlayer", "fields": {
        "animations": {"animations": [{"name": "animation", "duration": 1}]}}}]},
      {"name": "Wall", "position": [0, 2, 0], "components": [{"type": "BoxCollider2D"}, {"type": "ElementContent",
          "fields": {"clickEvent": [{"target": {"ref": 2}, "method": "Z_Climb"}]}},
        {"type": "Climb", "id": 2, "fields": {"person": {"ref": 1}}}]}]})");
    auto* figure = Get<engine::SkeletonPlayer>("Figure");
    ElementContent* wall = Content("Wall");
    Node* node = Find("Wall");
    const double t0 = Now();
    wall->Click(false);
    EXPECT_FALSE(wall->Box2D()->Enabled());
    EXPECT_EQ(figure->CurrentAnimation(1), "animation");
    EXPECT_EQ(figure->TimeScale(), 2);

    StepTo(t0, 2.5);
    EXPECT_GT(node->LocalPosition().y, 2);
    EXPECT_LT(node->LocalPosition().y, 3);
    StepTo(t0, 5.1);
    EXPECT_NEAR(node->LocalPosition().y, 3, 1e-4);
    EXPECT_EQ(figure->TimeScale(), 0);
    StepSeconds(5);
    EXPECT_NEAR(node->LocalPosition().y, 3, 1e-4) << "stays at the top";
    EXPECT_EQ(figure->TimeScale(), 0);
    EXPECT_FALSE(wall->Box2D()->Enabled()) << "closed for good";
}

TEST_F(AnimPlayersTest, IrregularImageLetsTapsOutsideItsPolygonFallThrough) {
    engine::Screen::SetSize(720, 1280);
    // A 200 x 200 picture at the centre whose opaque part is a diamond.
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "components": [{"type": "UiRect", "fields": {"sizeDelta": [720, 1280]}}, {"type": "Image"},
        {"type": "ClickRecorder"}]},
      {"name": "Shape", "components": [{"type": "UiRect", "fields": {"sizeDelta": [200, 200]}},
        {"type": "IrregularShapeImage"}, {"type": "ClickRecorder"},
        {"type": "PolygonCollider2D", "fields": {"points": [[0, 100], [100, 0], [0, -100], [-100, 0]]}}]},
      {"name": "Plain", "components": [{"type": "UiRect", "fields": {"anchoredPosition": [0, 400], "sizeDelta": [200, 200]}},
        {"type": "IrregularShapeImage"}, {"type": "ClickRecorder"}]}]}]})");
    engine::ScriptedInput in;
    auto tap = [&](engine::Vec2 p) {
        in.Press(0, p);
        StepFrames(1);
        in.Release(0);
        StepFrames(1);
    };
    tap({360 + 90, 640 + 90});   // a transparent corner
    tap({360 + 20, 640 - 30});   // inside the diamond
    tap({360 + 90, 1040 + 90});  // no polygon: a plain image
    EXPECT_EQ(gClicks, (std::vector<std::string>{"Back", "Shape", "Plain"}));
    EXPECT_EQ(log_.Count("has no PolygonCollider2D"), 1u);
}

TEST_F(AnimPlayersTest, ReduceColorImageTakesItsMaterialOnlyOverTheDefault) {
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Default", "components": [{"type": "ReduceColorImage"}]},
      {"name": "Own", "components": [{"type": "ReduceColorImage", "fields": {"material": "Glow"}}]}]}]})");
    EXPECT_EQ(Get<ReduceColorImage>("Canvas/Default")->MaterialName(),
              ReduceColorImage::kMaterialName);
    EXPECT_EQ(Get<ReduceColorImage>("Canvas/Own")->MaterialName(), "Glow");
}

}  // namespace
