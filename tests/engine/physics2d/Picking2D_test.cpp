/*
 * Checks which 2D collider is found at a world point, on a ray or under a screen position, and in
 * what order overlapping ones come. The tests place nodes with colliders and then ask Picking2D:
 * HitsAt gives the ordered list, TopAt the collider at its front. The queries look at the
 * colliders live in the test engine, so one left over from an earlier step could change later
 * answers. The last tests cover reading and writing a collider's fields and the plain polygon
 * test.
 */
#include "engine/physics2d/Picking2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class Picking2DTest : public qvtest::EngineTest {
protected:
    // pos is relative to parent, so a box under a moved parent lands elsewhere in the world.
    BoxCollider2D* Box(const std::string& name, Vec3 pos, Vec2 size = {1, 1},
                       Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition(pos);
        auto* b = n->AddComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
    static std::string NameOf(Collider2D* c) { return c ? c->GetNode()->Name() : "none"; }
};

TEST_F(Picking2DTest, ScreenPickThroughMovedAndZoomedCamera) {
    Node* camNode = Node::Create("cam");
    auto* cam = camNode->AddComponent<Camera>();
    // A 0.5-unit tap box off the world origin, seen by cameras placed and
    // zoomed so that it lands at different screen spots (720x1280 screen).
    Box("box", {11, -3, 0}, {0.5f, 0.5f});
    // size is half the view height, so 2.5 shows 5 units on 1280 pixels, or 256 pixels per unit.
    // The box centre is one unit right of and above the camera and shows at (360 + 256, 640 + 256)
    // = (616, 896). Size 10 gives 64 pixels per unit, which puts the box edge 16 pixels from its
    // centre: 15 hits, 20 misses.
    struct Case {
        Vec3 camPos;
        float size;
        Vec2 screen;
        const char* hit;
    };
    // Camera at (10,-4) size 2.5: view 2.8125 x 5; the box spans screen x
    // 552..680, y 832..960.
    const std::vector<Case> cases = {
        {{10, -4, -50}, 2.5f, {616, 896}, "box"},
        {{10, -4, -50}, 2.5f, {553, 833}, "box"},
        {{10, -4, -50}, 2.5f, {545, 896}, "none"},
        {{10, -4, -50}, 2.5f, {616, 965}, "none"},
        // Same screen point, default camera: the box is far off screen.
        {{0, 0, -50}, 5, {616, 896}, "none"},
        // Camera centred on the box, zoomed out to 10: the box is 32 px square.
        {{11, -3, -50}, 10, {360 + 15, 640 - 15}, "box"},
        {{11, -3, -50}, 10, {360 + 20, 640}, "none"},
    };
    for (const Case& c : cases) {
        camNode->SetPosition(c.camPos);
        cam->orthographicSize = c.size;
        SCOPED_TRACE(testing::Message()
                     << "cam (" << c.camPos.x << "," << c.camPos.y << ") size " << c.size
                     << " screen (" << c.screen.x << "," << c.screen.y << ")");
        // The screen query and the ray built from the same camera must agree.
        EXPECT_EQ(NameOf(Picking2D::TopAtScreen(*cam, c.screen)), c.hit);
        EXPECT_EQ(NameOf(Picking2D::TopOnRay(cam->ScreenPointToRay(c.screen))), c.hit);
    }
}

TEST_F(Picking2DTest, RayParallelToOrAwayFromThePlaneHitsNothing) {
    Box("box", {0, 0, 0}, {10, 10});
    // The first ray meets the z = 0 plane ahead of its start. The second runs parallel to the
    // plane, and the third would meet it only behind its start, so both miss.
    EXPECT_EQ(NameOf(Picking2D::TopOnRay({{0, 0, -5}, {0, 0, 1}})), "box");
    EXPECT_EQ(NameOf(Picking2D::TopOnRay({{0, 0, -5}, {1, 0, 0}})), "none");
    EXPECT_EQ(NameOf(Picking2D::TopOnRay({{0, 0, -5}, {0, 0, -1}})), "none");
}

TEST_F(Picking2DTest, OverlappingCollidersComeTopMostFirst) {
    struct Row {
        const char* name;
        const char* layer;  // nullptr: no sprite renderer on the node
        int order;
        float z;  // world z
    };
    // Enable order is the row order; "g" ties with "b" and stays after it.
    const std::vector<Row> rows = {
        {"a", "Default", 0, 0}, {"b", "Game", 4, 0},   {"c", "Game", 29, 0},
        {"d", "Game", 29, -3},  {"e", nullptr, 0, -5}, {"f", "Tips", 1, 0},
        {"g", "Game", 4, 0},    {"h", "Game", -2, 0},  {"i", "Default", 0, 2},
    };
    // Each box spans x -0.9..1.1 and y -0.8..1.2, so all of them contain the origin, where the
    // hits are taken.
    for (const Row& r : rows) {
        BoxCollider2D* b = Box(r.name, {0.1f, 0.2f, r.z}, {2, 2});
        if (r.layer) {
            auto* sr = b->GetNode()->AddComponent<SpriteRenderer>();
            sr->sortingLayerName = r.layer;
            sr->sortingOrder = r.order;
        }
    }
    std::vector<std::string> got;
    for (const PickHit2D& h : Picking2D::HitsAt({0, 0})) got.push_back(NameOf(h.collider));
    // The layer decides first (Tips, Game, Default), then the higher order, then the smaller z,
    // then which was enabled first. So d at z -3 precedes c, and b precedes g. With no renderer, e
    // ranks as Default with order 0, and its z of -5 puts it before a and i.
    EXPECT_EQ(got, (std::vector<std::string>{"f", "d", "c", "b", "g", "h", "e", "a", "i"}));
    EXPECT_EQ(NameOf(Picking2D::TopAt({0, 0})), "f");
    EXPECT_EQ(NameOf(Picking2D::TopAt({5, 5})), "none");
}

TEST_F(Picking2DTest, DepthIsWorldZSoAParentsDepthCounts) {
    // Children at local z -1..-5 order picks among siblings, but it is the
    // world z that is compared.
    Node* far = Node::Create("far");
    far->SetPosition({0, 0, 10});
    Box("child-4", {0, 0, -4}, {1, 1}, far);  // world z 6
    Box("child-1", {0, 0, -1}, {1, 1}, far);  // world z 9
    Box("root5", {0, 0, 5});
    std::vector<std::string> got;
    for (const PickHit2D& h : Picking2D::HitsAt({0, 0})) got.push_back(NameOf(h.collider));
    // World depths 5, 6 and 9 give this order; the local values -4, -1 and 5 would put root5 last.
    EXPECT_EQ(got, (std::vector<std::string>{"root5", "child-4", "child-1"}));
}

TEST_F(Picking2DTest, DisabledCollidersAndInactiveNodesAreIgnored) {
    Node* parent = Node::Create("parent");
    BoxCollider2D* box = Box("box", {0, 0, 0}, {1, 1}, parent);
    BoxCollider2D* under = Box("under", {0, 0, 1});
    EXPECT_EQ(Picking2D::TopAt({0, 0}), box);

    // under lies one unit deeper, so it becomes the top hit when box drops out. Switching back
    // must make box pickable again, not just stop it once.
    box->SetEnabled(false);
    EXPECT_EQ(Picking2D::TopAt({0, 0}), under);
    box->SetEnabled(true);
    EXPECT_EQ(Picking2D::TopAt({0, 0}), box);

    box->GetNode()->SetActive(false);
    EXPECT_EQ(Picking2D::TopAt({0, 0}), under);
    box->GetNode()->SetActive(true);
    // The box's own node stays active here; the inactive parent alone takes it out.
    parent->SetActive(false);
    EXPECT_EQ(Picking2D::TopAt({0, 0}), under);
    parent->SetActive(true);
    EXPECT_EQ(Picking2D::TopAt({0, 0}), box);

    // Added to an inactive node: not pickable until the node is active.
    Node* sleeping = Node::Create("sleeping");
    sleeping->SetActive(false);
    // At z -9 this collider would win at once if it counted while its node is inactive.
    sleeping->SetPosition({0, 0, -9});
    sleeping->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Picking2D::TopAt({0, 0}), box);
    sleeping->SetActive(true);
    EXPECT_EQ(NameOf(Picking2D::TopAt({0, 0})), "sleeping");

    E().DestroyImmediate(sleeping);
    // This removal is checked after a frame step, unlike the immediate one above. A single
    // remaining hit shows that neither collider left an entry behind.
    Destroy(box);
    StepFrames(1);
    EXPECT_EQ(Picking2D::TopAt({0, 0}), under);
    EXPECT_EQ(Picking2D::HitsAt({0, 0}).size(), 1u);
}

// Shapes under rotation, mirroring and scale, probed at world points.
TEST_F(Picking2DTest, ShapesFollowRotatedMirroredAndScaledNodes) {
    // Box of size (2,1) at offset (1,0): local x 0..2, y -0.5..0.5.
    auto box = [](Node* n) {
        // The offset is in the node's local space, so it turns, flips and scales with the node.
        auto* b = n->AddComponent<BoxCollider2D>();
        b->size = {2, 1};
        b->offset = {1, 0};
    };
    // An L: the square (1..2, 1..2) is cut out.
    auto ell = [](Node* n) {
        n->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1},
                                                        {1, 1}, {1, 2}, {0, 2}};
    };
    auto circle = [](Node* n) { n->AddComponent<CircleCollider2D>()->radius = 0.5f; };
    struct Probe {
        Vec2 p;
        bool in;
    };
    struct Case {
        const char* what;
        std::function<void(Node*)> shape;
        Vec3 pos, euler, scale;
        std::vector<Probe> probes;
    };
    // Rotated by 90 degrees at (5, 5), the box covers x 4.5..5.5 and y 5..7. Scale applies before
    // rotation: (2, 0.5) makes it 4 by 0.5, and the turn then stands it up over y 0..4. With the L
    // scaled by -2 about (3, 3), the world origin maps back to local (1.5, 1.5), in the cut-out.
    // The circle takes the larger scale, giving radius 0.5 * 2 = 1. A box of zero height catches
    // nothing, while a zero depth scale changes nothing.
    const std::vector<Case> cases = {
        {"box rotated 90",
         box,
         {5, 5, 0},
         {0, 0, 90},
         {1, 1, 1},
         {{{5, 6.5f}, true}, {{5.4f, 5.1f}, true}, {{6.5f, 5}, false}, {{5, 4.5f}, false}}},
        {"box rotated 45",
         box,
         {0, 0, 0},
         {0, 0, 45},
         {1, 1, 1},
         {{{1, 1}, true}, {{1.4f, 1.4f}, true}, {{1.5f, 0}, false}, {{0.1f, 0.9f}, false}}},
        {"box mirrored by scale",
         box,
         {0, 0, 0},
         {0, 0, 0},
         {-1, 1, 1},
         {{{-1, 0}, true}, {{-1.9f, 0.4f}, true}, {{1, 0}, false}}},
        {"box mirrored by turning about y",
         box,
         {0, 0, 0},
         {0, 180, 0},
         {1, 1, 1},
         {{{-1, 0}, true}, {{1, 0}, false}}},
        {"box scaled then rotated",
         box,
         {0, 0, 0},
         {0, 0, 90},
         {2, 0.5f, 1},
         {{{0, 3.5f}, true}, {{0.2f, 0.1f}, true}, {{0.4f, 2}, false}, {{3, 0}, false}}},
        {"box flattened to zero height",
         box,
         {0, 0, 0},
         {0, 0, 0},
         {1, 0, 1},
         {{{1, 0}, false}, {{1, 0.1f}, false}}},
        {"box with zero depth scale", box, {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {{{1, 0}, true}}},
        {"polygon plain",
         ell,
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {{{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}, {{2, 0.5f}, true}}},
        {"polygon mirrored",
         ell,
         {0, 0, 0},
         {0, 0, 0},
         {-1, 1, 1},
         {{{-0.5f, 1.5f}, true}, {{-1.5f, 1.5f}, false}, {{0.5f, 1.5f}, false}}},
        {"polygon rotated 90",
         ell,
         {0, 0, 0},
         {0, 0, 90},
         {1, 1, 1},
         {{{-1.5f, 0.5f}, true}, {{-1.5f, 1.5f}, false}, {{0.5f, 1.5f}, false}}},
        {"polygon mirrored both ways, moved",
         ell,
         {3, 3, -2},
         {0, 0, 0},
         {-2, -2, 1},
         {{{2, 0}, true}, {{0, 0}, false}, {{2.5f, 2.5f}, true}}},
        {"circle stretched stays round",
         circle,
         {0, 0, 0},
         {0, 0, 30},
         {2, 0.5f, 1},
         {{{0.9f, 0}, true}, {{0, 0.9f}, true}, {{0.8f, 0.8f}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::Create(c.what);
        n->SetLocalPosition(c.pos);
        n->SetLocalEulerAngles(c.euler);
        n->SetLocalScale(c.scale);
        c.shape(n);
        for (const Probe& pr : c.probes) {
            EXPECT_EQ(Picking2D::TopAt(pr.p) != nullptr, pr.in)
                << "at (" << pr.p.x << "," << pr.p.y << ")";
        }
        // Removed at once, since many rows sit around the origin and an old shape could answer the
        // next row's probes.
        E().DestroyImmediate(n);
    }
}

TEST_F(Picking2DTest, MirroredParentCarriesARotatedChild) {
    Node* parent = Node::Create("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({-1, 1, 1});
    BoxCollider2D* b = Box("child", {2, 0, 0}, {2, 1}, parent);
    b->offset = {1, 0};
    b->GetNode()->SetLocalEulerAngles({0, 0, 90});
    // In the parent: x 1.5..2.5, y 0..2; mirrored about the parent at x 10.
    EXPECT_EQ(Picking2D::TopAt({8, 1}), b);
    // The mirrored box covers x 7.5..8.5, so this point is just inside a corner.
    EXPECT_EQ(Picking2D::TopAt({7.6f, 1.9f}), b);
    // Without the mirroring the box would cover x 11.5..12.5 and this point would hit.
    EXPECT_EQ(Picking2D::TopAt({12, 1}), nullptr);
    // A turn the wrong way would cover y -2..0 and take in this point.
    EXPECT_EQ(Picking2D::TopAt({8, -0.5f}), nullptr);
}

TEST_F(Picking2DTest, AuthoredFieldsIncludeTheBaseColliderFields) {
    auto* box = Node::Create("b")->AddComponent<BoxCollider2D>();
    auto doc = JsonValue::Parse(R"({"offset": [1, 2], "isTrigger": true, "size": [3, 4]})");
    ASSERT_TRUE(doc);
    FieldIO io;
    ASSERT_TRUE(Fields<BoxCollider2D>::Get().Read(doc.value, *box, io));
    EXPECT_EQ(box->offset, (Vec2{1, 2}));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, (Vec2{3, 4}));
    // The whole numbers read in come out as 1.0, 2.0 and so on because the fields hold floats. The
    // base collider's fields are written ahead of size.
    EXPECT_EQ(Fields<BoxCollider2D>::Get().Write(*box, io).Dump(),
              R"({"offset":[1.0,2.0],"isTrigger":true,"size":[3.0,4.0]})");
}

TEST(PointInPolygonTest, FreeFunctionCases) {
    const std::vector<Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Reversing the points gives the same outline wound the other way; the answer must not depend
    // on the winding.
    const std::vector<Vec2> clockwise(ell.rbegin(), ell.rend());
    struct Case {
        Vec2 p;
        bool in;
    };
    // Points on the outline count as inside: (2, 1) is a corner, and (1, 1.5) lies on an edge of
    // the notch.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}, {{0, 1}, true},  // on an edge
        {{2, 1}, true},       {{1, 1.5f}, true},     {{-0.01f, 1}, false},
        {{3, 0.5f}, false},   {{0.5f, 1.99f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointInPolygon(c.p, ell), c.in) << c.p.x << "," << c.p.y;
        EXPECT_EQ(PointInPolygon(c.p, clockwise), c.in) << "clockwise " << c.p.x << "," << c.p.y;
    }
    // Two points, or three on one line, enclose no area. Such outlines contain nothing, not even
    // (1, 0), which is one of the flat outline's own points.
    const std::vector<Vec2> two = {{0, 0}, {1, 1}};
    const std::vector<Vec2> flat = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_FALSE(PointInPolygon({0.5f, 0.5f}, two));
    EXPECT_FALSE(PointInPolygon({1, 0}, flat));
    EXPECT_FALSE(PointInPolygon({0, 0}, std::vector<Vec2>{}));
}

}  // namespace
