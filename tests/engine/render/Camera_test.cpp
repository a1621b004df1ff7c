/*
 * Checks the orthographic camera's mapping between world and screen, with known pixels, round
 * trips, planes, rays and visible bounds. The fixture makes one camera, and Place sets its
 * position, size and roll before each group of checks. Screen coordinates start at the bottom-left
 * with y up, and their z is the distance in front of the camera. Results also depend on the global
 * screen size, which starts at 720 x 1280 for the tests that don't set it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class CameraTest : public qvtest::EngineTest {
protected:
    CameraTest() {
        node_ = Node::Create("cam");
        cam_ = node_->AddComponent<Camera>();
    }
    // The screen size outlives the fixture, so the size left by the round-trip cases must not
    // reach the next test.
    ~CameraTest() override { Screen::SetSize(720, 1280); }

    void Place(Vec3 pos, float size, float zDeg = 0) {
        node_->SetPosition(pos);
        node_->SetLocalEulerAngles({0, 0, zDeg});
        cam_->orthographicSize = size;
    }
    static void ExpectNear(Vec3 a, Vec3 b, float tol) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
        EXPECT_NEAR(a.z, b.z, tol);
    }
    Node* node_;
    Camera* cam_;
};

TEST_F(CameraTest, KnownPlacementMapsWorldToPixels) {
    Place({10, -4, -50}, 2.5f);  // view 2.8125 x 5 on 720 x 1280
    // 1280 pixels show 5 units, so a unit is 256 pixels. One unit right and up of the camera gives
    // 360 + 256 = 616 and 640 + 256 = 896.
    ExpectNear(cam_->WorldToScreenPoint({11, -3, 0}), {616, 896, 50}, 1e-3f);
    ExpectNear(cam_->WorldToScreenPoint({10, -4, 0}), {360, 640, 50}, 1e-3f);
    ExpectNear(cam_->ScreenToWorldPoint({0, 0, 50}), {10 - 1.40625f, -6.5f, 0}, 1e-4f);

    Rect view = cam_->VisibleBounds();
    EXPECT_NEAR(view.x, 10 - 1.40625f, 1e-4f);
    EXPECT_NEAR(view.y, -6.5f, 1e-4f);
    EXPECT_NEAR(view.width, 2.8125f, 1e-4f);
    EXPECT_NEAR(view.height, 5, 1e-4f);

    // Zooming is writing the size: half the size, twice the pixels per unit.
    cam_->orthographicSize = 1.25f;
    // Now 512 pixels a unit: 360 + 512 = 872 and 640 + 512 = 1152.
    ExpectNear(cam_->WorldToScreenPoint({11, -3, 0}), {872, 1152, 50}, 1e-3f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripAtAnyPlacement) {
    struct Case {
        Vec3 pos;
        float size, zDeg;
        int w, h;
    };
    const std::vector<Case> cases = {
        {{0, 0, -10}, 5, 0, 720, 1280},       {{123.5f, -77, -50}, 11, 0, 720, 1280},
        {{-3, 8, -50}, 0.75f, 0, 1080, 2400}, {{40, 40, -50}, 7.9f, 0, 1280, 720},
        {{2, -2, -5}, 4, 30, 720, 1280},      {{-900, 900, -50}, 12, 0, 1440, 3200},
    };
    const std::vector<Vec3> worlds = {{0, 0, 0}, {3.3f, -1.7f, 0}, {-20, 15, 0}, {1, 2, -4}};
    const std::vector<Vec2> screens = {{0, 0}, {719, 1279}, {360, 640}, {12.5f, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cam (" << c.pos.x << "," << c.pos.y << ") size " << c.size << " rot "
                     << c.zDeg << " screen " << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        Place(c.pos, c.size, c.zDeg);
        for (Vec3 w : worlds) {
            // Offsets follow the camera in x and y but not in z, so the last one, at z -4, changes
            // the distance.
            Vec3 world = w + Vec3{c.pos.x, c.pos.y, 0};
            Vec3 s = cam_->WorldToScreenPoint(world);
            EXPECT_NEAR(s.z, world.z - c.pos.z, 1e-3f) << "z is the distance in front";
            ExpectNear(cam_->ScreenToWorldPoint(s), world, 2e-3f);
        }
        for (Vec2 s : screens) {
            Vec3 onPlane;
            // Asserted, because the checks below read onPlane, which means nothing after a miss.
            ASSERT_TRUE(cam_->ScreenToWorldOnPlane(s, Plane{}, onPlane));
            EXPECT_NEAR(onPlane.z, 0, 1e-4f);
            Vec3 back = cam_->WorldToScreenPoint(onPlane);
            // World rounding grows by the pixels per unit, 1600 at size 0.75 on 2400 rows, hence
            // the looser tolerance.
            EXPECT_NEAR(back.x, s.x, 0.05f);
            EXPECT_NEAR(back.y, s.y, 0.05f);
            // The ray's origin is the same point on the camera's own plane.
            Ray r = cam_->ScreenPointToRay(s);
            // An orthographic ray runs along the camera's forward axis, here +z, so x and y stay
            // the same from origin to plane.
            EXPECT_NEAR(r.origin.x, onPlane.x, 2e-3f);
            EXPECT_NEAR(r.origin.y, onPlane.y, 2e-3f);
        }
    }
}

TEST_F(CameraTest, ForwardAndPlanesBehindTheCamera) {
    Place({0, 0, -50}, 5, 90);
    // Rolling about z turns the picture but not the viewing direction.
    ExpectNear(cam_->Forward(), {0, 0, 1}, 1e-6f);
    Vec3 p;
    // The plane z = 10 (n·p = d with n = (0,0,-1)) lies ahead; z = -60 behind.
    EXPECT_TRUE(cam_->ScreenToWorldOnPlane({360, 640}, Plane{{0, 0, -1}, -10}, p));
    ExpectNear(p, {0, 0, 10}, 1e-4f);
    EXPECT_FALSE(cam_->ScreenToWorldOnPlane({360, 640}, Plane{{0, 0, -1}, 60}, p));
    // The plane x = 0 is parallel to the ray, so there is no single crossing point, even though
    // the ray lies in it.
    EXPECT_FALSE(cam_->ScreenToWorldOnPlane({360, 640}, Plane{{1, 0, 0}, 0}, p));

    // A rotated camera's visible bounds hold its turned view.
    Rect v = cam_->VisibleBounds();
    // Unrolled, the view is 5.625 wide and 10 high; a quarter turn swaps the two.
    EXPECT_NEAR(v.width, 10, 1e-3f);
    EXPECT_NEAR(v.height, 10 * 0.5625f, 1e-3f);
}

TEST_F(CameraTest, ZeroSizeMapsEverythingToTheCentre) {
    Place({0, 0, -50}, 0);
    Vec3 s = cam_->WorldToScreenPoint({5, 5, 0});
    // Size 0 would make the pixels per unit infinite, so a plain division would send this
    // off-centre point to infinity.
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    EXPECT_NEAR(s.x, 360, 1e-3f);
    EXPECT_NEAR(s.y, 640, 1e-3f);
}

}  // namespace
