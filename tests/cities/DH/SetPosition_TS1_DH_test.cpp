/*
 * Builds a ring node with a chosen number of children, lets the component place them, and compares
 * their local positions with sine and cosine of the expected angle.
 */
#include "cities/DH/SetPosition_TS1_DH.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/cities/DH/SceneEffectsFixture.h"

namespace {

namespace sb = qvtest::scene;
using dhsmall::SceneEffectsTest;

// A ring at (5, 5) whose children (ids 10..) start at (9, 9, 9).
sb::Obj Circle(int children, int count, float radius) {
    sb::Obj ring = sb::Obj("Ring").Position(5, 5, 0);
    std::vector<int> refs;
    for (int i = 0; i < children; ++i) {
        // (9, 9, 9) is off the circle of radius 2, so a child that was not moved cannot pass for a
        // placed one.
        ring.Child(sb::Obj("c" + std::to_string(i)).Id(10 + i).Position(9, 9, 9));
        refs.push_back(10 + i);
    }
    return ring.With(sb::Comp("SetPosition_TS1_DH")
                         .Field("allChilds", sb::Refs(refs))
                         .Field("childCount", count)
                         .Field("radius", radius));
}

class SetPositionTest : public SceneEffectsTest {
protected:
    engine::Vec3 Pos(int i) { return At("Ring/c" + std::to_string(i))->LocalPosition(); }
};

TEST_F(SetPositionTest, ChildrenGoClockwiseFromTheTopAtAWholeDegreeStep) {
    struct Case {
        int count;
        int child;
        int angle;  // degrees
    };
    // 7 does not divide 360: the step is 51 degrees and the circle stays open.
    const std::vector<Case> cases = {{4, 0, 0},   {4, 1, 90}, {4, 2, 180},
                                     {4, 3, 270}, {7, 1, 51}, {7, 6, 306}};
    for (const Case& c : cases) {
        // The tested child is the last one made, while count alone sets the step: 360 / 7 gives 51
        // whole degrees, so child 6 stands at 306.
        Load({Circle(c.child + 1, c.count, 2)});
        StepFrames(2);
        const double rad = c.angle * 3.14159265358979323846 / 180;
        engine::Vec3 p = Pos(c.child);
        // Sine goes to x and cosine to y, which puts angle 0 at the top; with count 4, child 1
        // lands at (2, 0).
        EXPECT_NEAR(p.x, 2 * std::sin(rad), 1e-4) << c.count << "/" << c.child;
        EXPECT_NEAR(p.y, 2 * std::cos(rad), 1e-4) << c.count << "/" << c.child;
        EXPECT_EQ(p.z, 0);
    }
    EXPECT_TRUE(log_.Contains("_angle:90---_x:2---_y:"));
}

TEST_F(SetPositionTest, ACountThatIsNotPositiveLeavesTheChildrenWhereTheyAre) {
    Load({Circle(2, 0, 2)});
    StepFrames(2);
    EXPECT_EQ(Pos(1).x, 9);
    EXPECT_TRUE(log_.Contains("圆形排列的个数必须为正数:0"));
}

}  // namespace
