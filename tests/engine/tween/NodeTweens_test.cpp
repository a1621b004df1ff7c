/*
 * Runs the tweens that move, scale, rotate, jump and shake a Node and compares the node's
 * transform with values worked out by hand. Most tests put their variants in a table of small
 * functions that build a tween, step the manager with Tick and read the node back. Nodes under a
 * moved or turned parent tell world targets from local ones. Linear easing is used where a value
 * is checked midway, so that elapsed time equals progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;

void ExpectNear(Vec3 got, Vec3 want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

class NodeTweenTest : public qvtest::TweenTest {
protected:
    // A child at local (1, 1, 0) under a parent at (10, 0, 0).
    Node* MakeChild() {
        Node* parent = Node::Create("parent");
        parent->SetLocalPosition({10, 0, 0});
        Node* n = Node::Create("child", parent);
        n->SetLocalPosition({1, 1, 0});
        return n;
    }
};

TEST_F(NodeTweenTest, MovesEndWhereTheyAimInWorldOrLocalSpace) {
    struct Case {
        const char* name;
        std::function<Tween(Node*)> make;
        Vec3 local;  // expected local position at the end
    };
    // The parent sits at x = 10, so a world target of x = 12 ends at local x = 2, and the world
    // origin at local x = -10. Relative and additive moves count from the start instead: local x
    // goes from 1 to 2 for a change of 1.
    const Case cases[] = {
        {"world point",
         [](Node* n) {
             return MoveTo(n, {0, 0, 0}, 0.35f);
         },
         {-10, 0, 0}},
        {"world x", [](Node* n) { return MoveX(n, 12, 0.5f); }, {2, 1, 0}},
        {"world y", [](Node* n) { return MoveY(n, 5, 0.5f); }, {1, 5, 0}},
        {"world z", [](Node* n) { return MoveZ(n, -3, 0.5f); }, {1, 1, -3}},
        {"world relative",
         [](Node* n) {
             return MoveTo(n, {1, 0, 0}, 0.8f).SetRelative();
         },
         {2, 1, 0}},
        {"local point",
         [](Node* n) {
             return LocalMoveTo(n, {3, 4, 5}, 0.5f);
         },
         {3, 4, 5}},
        {"local x back ease",
         [](Node* n) { return LocalMoveX(n, 6.5f, 0.5f).SetEase(Ease::OutBack); },
         {6.5f, 1, 0}},
        {"local y relative",
         [](Node* n) { return LocalMoveY(n, -2, 0.35f).SetEase(Ease::InOutBack).SetRelative(); },
         {1, -1, 0}},
        {"local z", [](Node* n) { return LocalMoveZ(n, -1, 0.5f); }, {1, 1, -1}},
        {"local additive",
         [](Node* n) {
             return LocalMoveAdd(n, {0, 30, 0}, 0.15f);
         },
         {1, 31, 0}},
        {"world additive elastic",
         [](Node* n) {
             return MoveAdd(n, {1, 0, 0}, 1).SetEase(Ease::OutElastic);
         },
         {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = MakeChild();
        Tween t = c.make(n);
        // The first step ends inside even the shortest tween (0.15 s) and the second passes the
        // end of the longest (1 s), so each case is seen both under way and overshot.
        Tick(0.1f);
        Tick(1.0f);
        ExpectNear(n->LocalPosition(), c.local);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(NodeTweenTest, AdditiveMovesAddUpWithEachOtherAndOtherWrites) {
    Node* n = Node::Create("bubble");
    LocalMoveAdd(n, {1, 0, 0}, 1).SetEase(Ease::Linear);
    LocalMoveAdd(n, {1, 2, 0}, 1).SetEase(Ease::Linear);
    // Half of both changes is in: 0.5 + 0.5 in x and 0 + 1 in y.
    Tick(0.5f);
    ExpectNear(n->LocalPosition(), {1, 1, 0});
    // A write from outside between two steps must survive. Additive tweens add their change since
    // the last step to the current position, so z = 5 is still there at the end.
    n->SetLocalPosition(n->LocalPosition() + Vec3{0, 0, 5});
    Tick(0.5f);
    ExpectNear(n->LocalPosition(), {2, 2, 5});
}

TEST_F(NodeTweenTest, ScalesUniformVectorOrOneAxis) {
    struct Case {
        const char* name;
        std::function<Tween(Node*)> make;
        Vec3 end;
    };
    const Case cases[] = {
        {"uniform", [](Node* n) { return ScaleTo(n, 1.35f, 0.18f); }, {1.35f, 1.35f, 1.35f}},
        {"vector",
         [](Node* n) {
             return ScaleTo(n, Vec3{0.3f, 1.2f, 1}, 0.15f);
         },
         {0.3f, 1.2f, 1}},
        {"x only", [](Node* n) { return ScaleX(n, 0, 0.3f).SetEase(Ease::InBack); }, {0, 1, 1}},
        {"y only", [](Node* n) { return ScaleY(n, 0.5f, 0.35f); }, {1, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::Create("panel");
        c.make(n);
        // Longer than the longest duration in the table, 0.35 s, so each scale has reached its
        // end. InBack dips the other way first but must still land exactly on its target.
        Tick(0.5f);
        ExpectNear(n->LocalScale(), c.end);
    }
    // A pop-up from nothing overshoots on the way with OutBack.
    Node* pop = Node::Create("pop");
    pop->SetLocalScale({0, 0, 0});
    ScaleTo(pop, 1, 0.2f).SetEase(Ease::OutBack);
    // Progress is 0.14 / 0.2 = 0.7, where OutBack gives about 1.08, above the final scale.
    Tick(0.14f);
    EXPECT_GT(pop->LocalScale().x, 1.0f);
    Tick(0.1f);
    ExpectNear(pop->LocalScale(), {1, 1, 1});
}

TEST_F(NodeTweenTest, RotationsTurnTheShortWayOrAsGiven) {
    struct Case {
        const char* name;
        float startZ;
        std::function<Tween(Node*)> make;
        float step;
        float z;  // local z as read back, in [0, 360)
    };
    const Case cases[] = {
        {"shortest to -216 turns +144", 0,
         [](Node* n) {
             // -216 and 144 degrees are the same direction, and +144 is the shorter turn, so half
             // way reads 72.
             return LocalRotateTo(n, {0, 0, -216}, 1).SetEase(Ease::Linear);
         },
         0.5f, 72},
        {"shortest across zero", 350,
         [](Node* n) {
             // From 350 to 10 is +20 across zero. Three quarters of that is 15, which gives 365
             // and reads back as 5.
             return LocalRotateTo(n, {0, 0, 10}, 1).SetEase(Ease::Linear);
         },
         0.75f, 5},
        {"beyond 360 goes the long way", 0,
         [](Node* n) {
             // By the shortest way 360 would be no turn at all. Here 1.875 s is one full loop of
             // 1.5 s plus a quarter of the next, which reads 90.
             return LocalRotateTo(n, {0, 0, 360}, 1.5f, AngleMode::Beyond360)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1);
         },
         1.5f + 0.375f, 90},
        {"relative", 90,
         [](Node* n) {
             // Relative angles keep their full size: 90 plus half of 360 is 270.
             return LocalRotateTo(n, {0, 0, 360}, 1).SetRelative().SetEase(Ease::Linear);
         },
         0.5f, 270},
        {"zero duration", 0,
         [](Node* n) {
             return LocalRotateTo(n, {0, 0, -90}, 0);
         },
         0.01f, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::Create("tile");
        n->SetLocalEulerAngles({0, 0, c.startZ});
        Tween t = c.make(n);
        Tick(c.step);
        EXPECT_NEAR(n->LocalEulerAngles().z, c.z, 1e-3f);
        // The endless case would otherwise go on being stepped through the later cases.
        t.Kill();
    }
    // World rotation under a turned parent.
    Node* parent = Node::Create("p");
    parent->SetLocalEulerAngles({0, 0, 90});
    Node* n = Node::Create("c", parent);
    // The parent already supplies 90 of the 180 world degrees, which leaves 90 for the child's own
    // angle.
    RotateTo(n, {0, 0, 180}, 0.5f);
    Tick(0.5f);
    EXPECT_NEAR(n->LocalEulerAngles().z, 90, 1e-3f);
}

TEST_F(NodeTweenTest, LinearPathsRunAtAnEvenSpeedAndCanFaceAlong) {
    Node* n = Node::Create("walker");
    PathOptions o;
    o.faceAlongPath = true;
    o.topDown2D = true;
    o.forwardAxis = {1, 0, 0};
    // The path begins at the node's own position, the origin, so it is 1 + 1 = 2 units long and
    // takes 2 s, one unit a second. At 1.5 s the node has turned the corner and is half way up the
    // second leg, facing 90 degrees.
    PathMove(n, {{1, 0, 0}, {1, 1, 0}}, 2, o).SetEase(Ease::Linear);
    Tick(0.5f);
    ExpectNear(n->Position(), {0.5f, 0, 0});
    EXPECT_NEAR(n->LocalEulerAngles().z, 0, 1e-3f);
    Tick(1.0f);
    ExpectNear(n->Position(), {1, 0.5f, 0});
    EXPECT_NEAR(n->LocalEulerAngles().z, 90, 1e-3f);
    Tick(0.5f);
    ExpectNear(n->Position(), {1, 1, 0});

    // Local waypoints are in the parent's space; speed-based takes its length.
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    Node* child = Node::Create("child", parent);
    PathOptions local;
    local.local = true;
    Tween t = PathMove(child, {{0, 2, 0}, {2, 2, 0}}, 2, local).SetSpeedBased();
    // A tiny step starts the tween, since a speed-based duration is only known after that. The
    // legs are 2 + 2 = 4 units, which at speed 2 take 2 s.
    Tick(0.01f);
    EXPECT_NEAR(t.Duration(), 2, 1e-4f);
    Tick(2);
    ExpectNear(child->LocalPosition(), {2, 2, 0});
    ExpectNear(child->Position(), {12, 2, 0});
}

TEST_F(NodeTweenTest, CatmullRomPathsPassThroughTheirWaypoints) {
    Node* n = Node::Create("fish");
    PathOptions o;
    o.shape = PathShape::CatmullRom;
    PathMove(n, {{2, 2, 0}, {4, 0, 0}}, 1, o).SetEase(Ease::Linear);
    float closest = 1e9f;
    for (int i = 0; i < 200; ++i) {
        // The curve is roughly 6 units long, so a step covers about 0.03 on average. That is fine
        // enough for some sample to fall within 0.05 of the middle waypoint.
        Tick(1.0f / 200);
        closest = std::min(closest, Vec3::Distance(n->Position(), {2, 2, 0}));
        // The curve may bulge a little past its waypoints, but not far below the line both ends
        // lie on.
        EXPECT_GT(n->Position().y, -0.5f);
    }
    EXPECT_LT(closest, 0.05f);
    ExpectNear(n->Position(), {4, 0, 0});
}

TEST_F(NodeTweenTest, JumpsArcOverTheWayToTheTarget) {
    Node* one = Node::Create("one");
    LocalJumpTo(one, {2, 0, 0}, 3, 1, 1).SetEase(Ease::Linear);
    Node* two = Node::Create("two");
    LocalJumpTo(two, {2, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
    // The arguments after the target are height, number of jumps and duration. Two jumps in 1 s
    // take 0.5 s each, so the first peaks at 0.25 s and lands at 0.5 s, just when the single jump
    // is at its top.
    Tick(0.25f);
    ExpectNear(two->LocalPosition(), {0.5f, 3, 0});
    Tick(0.25f);
    ExpectNear(one->LocalPosition(), {1, 3, 0});
    ExpectNear(two->LocalPosition(), {1, 0, 0});
    Tick(0.5f);
    ExpectNear(one->LocalPosition(), {2, 0, 0});
}

TEST_F(NodeTweenTest, ShakesStayWithinStrengthRepeatWithASeedAndSettleBack) {
    auto run = [this](uint32_t seed, bool vertical) {
        Node* n = Node::Create("cam");
        // A start away from the origin shows that the shake is laid over the node's position and
        // does not replace it.
        n->SetLocalPosition({5, 5, -1});
        ShakeOptions o;
        o.seed = seed;
        o.verticalOnly = vertical;
        ShakePosition(n, 1, 3.5f, o);
        std::vector<Vec3> offsets;
        // Twenty steps of 0.05 s cover the whole 1 s shake, so the last offset is the settled one.
        for (int i = 0; i < 20; ++i) {
            Tick(0.05f);
            offsets.push_back(n->LocalPosition() - Vec3{5, 5, -1});
        }
        return offsets;
    };
    const std::vector<Vec3> a = run(7, false), again = run(7, false), other = run(8, false);
    // Compared exactly: the same seed and the same steps have to give identical offsets, not just
    // similar ones.
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
    float early = 0, late = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_LE(a[i].Length(), 3.5f + 1e-4f);
        EXPECT_EQ(a[i].z, 0.0f);
        // Samples 0 to 4 cover the first 0.25 s, samples 15 to 19 the time from 0.8 s to the end.
        if (i < 5) early = std::max(early, a[i].Length());
        if (i >= 15) late = std::max(late, a[i].Length());
    }
    EXPECT_LT(late, early);  // fades out
    ExpectNear(a.back(), {0, 0, 0});
    for (Vec3 v : run(3, true)) EXPECT_EQ(v.x, 0.0f);
}

TEST_F(NodeTweenTest, SpeedBasedMovesTakeTheirTimeFromTheDistance) {
    Node* n = Node::Create("basket");
    // With SetSpeedBased the third argument is units per second: 3 units at 1.5 take 2 s, and
    // after 0.5 s the node is at 0.75.
    Tween t = LocalMoveX(n, 3, 1.5f).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_EQ(t.Duration(), 0.0f);  // known once started
    Tick(0.5f);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_NEAR(n->LocalPosition().x, 0.75f, 1e-5f);
    Tick(1.5f);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, 3.0f);
}

}  // namespace
