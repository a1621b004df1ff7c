/*
 * Checks how anchors, pivot, anchored position and size delta turn into node positions, corners
 * and offsets, and how screen points map back into a rect. Most tests hang children from one 400 x
 * 200 panel centred on a 720 x 1280 overlay, so expected values can be worked out from its edges
 * at 200 and 100 from the centre. The data runs both ways: rect values place the node, and moving
 * or reparenting the node changes the anchored values. The camera tests add a canvas of their own.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// Compares by component within a thousandth, since places come out of float arithmetic; `what`
// names the value in a failure.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

class UiRectTest : public uitest::UiTest {
protected:
    void SetUp() override {
        canvas_ = Overlay("Canvas");
        panel_ = Node::Create("panel", canvas_->GetNode())->AddComponent<UiRect>();
        panel_->SetSizeDelta({400, 200});  // centred: rect (-200, -100, 400, 200)
    }
    // Adds a rect under the panel from raw layout values. Anchors are fractions of the panel, and
    // with stretched anchors sizeDelta is added to the anchored span instead of being the size.
    UiRect* Child(Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 pos, Vec2 sizeDelta) {
        auto* r = Node::Create("child", panel_->GetNode())->AddComponent<UiRect>();
        r->SetAnchors(amin, amax);
        r->SetPivot(pivot);
        r->SetSizeDelta(sizeDelta);
        r->SetAnchoredPosition(pos);
        return r;
    }
    Canvas* canvas_ = nullptr;
    UiRect* panel_ = nullptr;
};

TEST_F(UiRectTest, AnchorsPivotAndSizeGiveSizePlaceOffsetsAndCorners) {
    // The first row of vectors is the input, the rest is expected. `local` is measured from the
    // panel's pivot, the offsets from the anchors, and the corners from the child's own pivot.
    struct Case {
        const char* name;
        Vec2 amin, amax, pivot, pos, sizeDelta;
        Vec2 size, local, offsetMin, offsetMax;
        std::array<Vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
    };
    // Size is anchor span plus sizeDelta: stretched gives 400 - 20 = 380 by 200 - 10 = 190. Place
    // is anchor plus position: the top-left case starts at (-200, 100) and adds (5, -5) to get
    // (-195, 95). Offset min is position minus pivot times size: the centred case has 10 - 50 =
    // -40 and 20 - 25 = -5.
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {100, 50},
         {10, 20},
         {-40, -5},
         {60, 45},
         {Vec2{-50, -25}, Vec2{-50, 25}, Vec2{50, 25}, Vec2{50, -25}}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {380, 190},
         {0, 0},
         {10, 5},
         {-10, -5},
         {Vec2{-190, -95}, Vec2{-190, 95}, Vec2{190, 95}, Vec2{190, -95}}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {5, -5},
         {50, 30},
         {50, 30},
         {-195, 95},
         {5, -35},
         {55, -5},
         {Vec2{0, -30}, Vec2{0, 0}, Vec2{50, 0}, Vec2{50, -30}}},
        {"top strip",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, 0},
         {0, 40},
         {400, 40},
         {0, 100},
         {0, -40},
         {0, 0},
         {Vec2{-200, -40}, Vec2{-200, 0}, Vec2{200, 0}, Vec2{200, -40}}},
        {"bottom-right pivot",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {60, 20},
         {60, 20},
         {190, -90},
         {-70, 10},
         {-10, 30},
         {Vec2{-60, 0}, Vec2{-60, 20}, Vec2{0, 20}, Vec2{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Children of earlier cases stay under the panel; they don't disturb each other, because
        // the panel has no layout component.
        UiRect* r = Child(c.amin, c.amax, c.pivot, c.pos, c.sizeDelta);
        ExpectNear(r->Size(), c.size, "size");
        ExpectNear(r->GetNode()->LocalPosition().XY(), c.local, "local position");
        ExpectNear(r->OffsetMin(), c.offsetMin, "offset min");
        ExpectNear(r->OffsetMax(), c.offsetMax, "offset max");
        auto corners = r->LocalCorners();
        for (int i = 0; i < 4; ++i) ExpectNear(corners[i].XY(), c.corners[i], "corner");
        // The panel sits at the screen centre of an unrotated overlay.
        auto world = r->WorldCorners();
        // An overlay's world units are screen pixels, so panel centre, local place and corner
        // simply add up.
        for (int i = 0; i < 4; ++i)
            ExpectNear(world[i].XY(), kCentre + c.local + c.corners[i], "world corner");
    }
}

TEST_F(UiRectTest, WorldCornersFollowTheNodesRotationAndScale) {
    UiRect* r = Child({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50});
    // The scale applies before the rotation. Done the other way round, the stretch would run along
    // the screen's x axis and the corners below would differ.
    r->GetNode()->SetLocalEulerAngles({0, 0, 90});
    r->GetNode()->SetLocalScale({2, 1, 1});
    auto w = r->WorldCorners();
    // Local bottom-left (-50, -25): scaled (-100, -25), turned 90° to (25, -100).
    ExpectNear(w[0], Vec3{360 + 10 + 25, 640 + 20 - 100, 0}, "bottom-left");
    // Local (50, 25) is scaled to (100, 25) and turned to (-25, 100).
    ExpectNear(w[2], Vec3{360 + 10 - 25, 640 + 20 + 100, 0}, "top-right");
    EXPECT_NEAR(r->GetNode()->LocalEulerAngles().z, 90, 1e-3f);
}

TEST_F(UiRectTest, ChildrenFollowWhenTheParentRectChanges) {
    UiRect* corner = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    UiRect* fill = Child({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10});
    // Two levels below the panel, to show that a change passes through the stretched child to its
    // own children.
    UiRect* grandchild = Node::Create("g", fill->GetNode())->AddComponent<UiRect>();
    grandchild->SetAnchors({1, 1}, {1, 1});
    grandchild->SetAnchoredPosition({0, 0});

    panel_->SetSizeDelta({600, 300});
    // The panel's top-left corner is now (-300, 150); adding the unchanged (5, -5) gives (-295,
    // 145).
    ExpectNear(corner->GetNode()->LocalPosition().XY(), {-295, 145}, "corner child");
    EXPECT_EQ(corner->AnchoredPosition(), (Vec2{5, -5}));
    // 600 - 20 by 300 - 10: the margins stay and the rect takes up the growth.
    ExpectNear(fill->Size(), {580, 290}, "stretched child");
    // Re-placed at once, so a direct read of the node is current too.
    ExpectNear(grandchild->GetNode()->LocalPosition().XY(), {290, 145}, "grandchild");

    // Local positions count from the parent's pivot, so the top-left corner becomes (0, 300) and
    // the child (5, 295), though its anchored position is untouched.
    panel_->SetPivot({0, 0});  // the panel's rect now starts at its origin
    ExpectNear(corner->GetNode()->LocalPosition().XY(), {5, 295}, "after pivot change");
}

TEST_F(UiRectTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    UiRect* r = Child({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10});
    // Both are read before either setter runs: (10, 5) and (-10, -5).
    Vec2 min = r->OffsetMin(), max = r->OffsetMax();
    // Left and right flush with the parent, bottom and top kept.
    r->SetOffsetMin({0, min.y});
    r->SetOffsetMax({0, max.y});
    ExpectNear(r->OffsetMin(), {0, 5}, "offset min");
    ExpectNear(r->OffsetMax(), {0, -5}, "offset max");
    // The width is the panel's full 400; the height keeps its margins of 5 and 5, 200 - 10 = 190.
    ExpectNear(r->Size(), {400, 190}, "size");

    // Anchors still span the panel's 200, so a height of 100 has to come from the size delta.
    r->SetSize(UiRect::Axis::Vertical, 100);  // about the pivot, anchors kept
    ExpectNear(r->Size(), {400, 100}, "sized");
    EXPECT_EQ(r->AnchorMax(), (Vec2{1, 1}));
}

TEST_F(UiRectTest, MovingTheNodeDirectlyMovesTheAnchoredPosition) {
    UiRect* r = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    r->GetNode()->SetLocalPosition({-100, 0, -3});
    // The anchor is the panel's corner at (-200, 100), so the node at (-100, 0) lies 100 right of
    // it and 100 below. The value is derived from the node's place, not a remembered one.
    EXPECT_EQ(r->AnchoredPosition(), (Vec2{100, -100}));
    EXPECT_EQ(r->AnchoredPosition3D(), (Vec3{100, -100, -3}));
    r->SetAnchoredPosition3D({1, 2, 4});
    // Back the other way: -200 + 1 and 100 + 2, with z passed straight through.
    EXPECT_EQ(r->GetNode()->LocalPosition(), (Vec3{-199, 102, 4}));
}

TEST_F(UiRectTest, ReparentingKeepsEitherTheWorldPlaceOrTheAnchoredValues) {
    auto* other = Node::Create("other", canvas_->GetNode())->AddComponent<UiRect>();
    other->SetSizeDelta({100, 100});
    other->SetAnchoredPosition({-200, 300});  // rect corner (-50, 50) from its centre

    UiRect* kept = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    Vec3 world = kept->GetNode()->Position();
    // With true the node stays where it is in the world and the anchored position is recomputed
    // against the new parent.
    kept->GetNode()->SetParent(other->GetNode(), true);
    ExpectNear(kept->GetNode()->Position(), world, "world position kept");
    // New parent's top-left corner is at world (360-250, 640+350).
    ExpectNear(kept->AnchoredPosition(), {world.x - 110, world.y - 990}, "anchored from world");

    UiRect* local = Child({0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30});
    // With false the anchored values win and the node moves: the new parent's corner (-50, 50)
    // plus (5, -5) is (-45, 45).
    local->GetNode()->SetParent(other->GetNode(), false);
    EXPECT_EQ(local->AnchoredPosition(), (Vec2{5, -5}));
    ExpectNear(local->GetNode()->LocalPosition().XY(), {-45, 45}, "re-placed in new parent");
}

TEST_F(UiRectTest, ScreenToRectLocalRoundTripsThroughAMovedCamera) {
    Camera* cam = MakeCamera("cam", {5, 3, -10}, 6);
    // The canvas lies 15 in front of the camera and fills its view, so canvas units match pixels
    // whatever the ortho size.
    Canvas* cc = CameraCanvas("World UI", cam, 15);
    auto* r = Node::Create("r", cc->GetNode())->AddComponent<UiRect>();
    r->SetSizeDelta({200, 100});
    r->SetAnchoredPosition({100, 50});  // on screen centred at (460, 690)

    // The second pose moves the camera in all three axes. The canvas must follow, so the same
    // screen point has to give the same local point both times.
    for (Vec3 camPos : {Vec3{5, 3, -10}, Vec3{-7, 12, -20}}) {
        cam->GetNode()->SetPosition(camPos);
        cam->GetNode()->SetLocalEulerAngles({0, 0, 0});
        Vec2 screen{400, 700};
        Vec2 local;
        ASSERT_TRUE(ScreenPointToLocalInRect(*r, screen, cam, local));
        // The rect's centre is at (460, 690) on screen, so (400, 700) is 60 left of it and 10
        // above.
        ExpectNear(local, {-60, 10}, "local point");
        Vec3 world = r->GetNode()->TransformPoint({local.x, local.y, 0});
        EXPECT_NEAR(world.z, camPos.z + 15, 1e-3f);
        ExpectNear(WorldToScreenPoint(cam, world), screen, "back on screen");
        Vec3 onPlane;
        // A second route to the same place: screen to world directly, checked against the world
        // point made from the local one.
        ASSERT_TRUE(ScreenPointToWorldInRect(*r, screen, cam, onPlane));
        ExpectNear(onPlane, world, "world point on the rect's plane");
        EXPECT_TRUE(RectContainsScreenPoint(*r, screen, cam));
        // The rect covers x 360 to 560 on screen, so 400 is inside and 300 is not.
        EXPECT_FALSE(RectContainsScreenPoint(*r, {300, 700}, cam));
    }
    // A camera turned about its view axis turns the canvas with it.
    cam->GetNode()->SetLocalEulerAngles({0, 0, 90});
    Vec2 local;
    ASSERT_TRUE(ScreenPointToLocalInRect(*r, {400, 700}, cam, local));
    ExpectNear(local, {-60, 10}, "turned camera");
}

TEST_F(UiRectTest, CanvasSizeIsTheScreenAndAFlatRectHasNoPlane) {
    EXPECT_EQ(canvas_->Size(), (Vec2{720, 1280}));
    Screen::SetSize(1080, 1920);
    // The canvas object is the one from SetUp; its size follows the screen without a frame being
    // stepped.
    EXPECT_EQ(canvas_->Size(), (Vec2{1080, 1920}));
    auto corners = canvas_->GetUiRect()->WorldCorners();
    EXPECT_EQ(corners[0], (Vec3{0, 0, 0}));
    EXPECT_EQ(corners[2], (Vec3{1080, 1920, 0}));
    // Put back because kCentre, used below, is the centre only at 720 x 1280.
    Screen::SetSize(720, 1280);

    UiRect* r = Child({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100});
    // A zero x scale collapses the rect to a line, so no local point can be worked out from a
    // screen point and the call must report false.
    r->GetNode()->SetLocalScale({0, 0.01f, 0});
    Vec2 local;
    // An overlay has no camera, hence the nullptr.
    EXPECT_FALSE(ScreenPointToLocalInRect(*r, kCentre, nullptr, local));
    r->GetNode()->SetLocalScale({1, 1, 0});  // flat in depth only: still a plane
    EXPECT_TRUE(RectContainsScreenPoint(*r, kCentre, nullptr));
}

}  // namespace
