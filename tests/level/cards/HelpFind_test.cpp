// The hint spotlight: where the camera and the cut-out end, how big the
// cut-out gets, and how the overlay runs its 1.5 s.

#include "level/cards/HelpFind.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"
#include "tests/level/touch/TouchTestRig.h"
#include "tests/support/SceneBuilder.h"

namespace {

namespace sb = qvtest::scene;

using engine::Vec3;

// An element root at `pos` with scale `rootScale` ("root/main/content"), or
// a bare content node when `withRoot` is false; its box is `w` x `h` with
// offset (0.5, -0.25).
sb::Obj Element(const std::string& name, Vec3 pos, float rootScale, float w, float h,
                bool withRoot) {
    // The box centre differs from the node's position by the offset, so a test can tell whether
    // the hint aims at the box or at the node.
    const sb::Obj content = sb::Obj("content").With(
        {sb::Comp("ElementContent"), sb::Comp("BoxCollider2D")
                                         .Field("size", sb::List(w, h))
                                         .Field("offset", sb::List(0.5, -0.25))});
    sb::Obj e = sb::Element(name, {content}).Position(pos.x, pos.y, pos.z);
    // Without a root, rootScale is not applied at all and no IElmement is added, which is the case
    // the "Bare" element stands for.
    if (withRoot) e.Scale(rootScale, rootScale, 1.0f).With(sb::Comp("IElmement"));
    return e;
}

sb::Obj Hint() {
    // The depth of -1 differs from the elements' 0, so the cut-out's z shows which of the two it
    // takes.
    return sb::Obj("HelpFind")
        .Position(0, 0, -1)
        .With(sb::Comp("HelpFind"))
        .Child(sb::Obj("main").Children(
            {sb::Obj("mask").With(sb::Comp("SpriteMask")),
             sb::Obj("shade").With(
                 sb::Comp("SpriteRenderer").Field("color", sb::List(0, 0, 0, 0)))}));
}

class HelpFindTest : public touchtest::TouchRig {
protected:
    void SetUp() override {
        // "Edge" at x 19.5 has its box centre at 20, exactly on the scene's right bound, where the
        // camera cannot centre on it.
        Build(touchtest::Bounds(-20, -20, 20, 20), 8,
              {Hint(), Element("Middle", {3, 2, 0}, 2, 2, 1, true),
               Element("Edge", {19.5f, 0, 0}, 1, 1, 1, true),
               Element("Bare", {-2, -1, 0}, 1, 2, 1, false),
               Element("Wide", {1, 1, 0}, 1.5f, 4, 1, true)});
        help_ = Find("HelpFind")->GetComponent<HelpFind>();
        help_->Init();
        mask_ = Find("HelpFind")->Find("main/mask");
        shade_ = Find("HelpFind")->Find("main/shade")->GetComponent<engine::SpriteRenderer>();
    }
    ElementContent* Content(const std::string& name) {
        return Find(name)->Find("main/content")->GetComponent<ElementContent>();
    }

    HelpFind* help_ = nullptr;
    engine::Node* mask_ = nullptr;
    engine::SpriteRenderer* shade_ = nullptr;
};

TEST_F(HelpFindTest, InitHidesTheOverlayAndClearsTheShade) {
    EXPECT_FALSE(help_->IsShowing());
    EXPECT_EQ(shade_->color.a, 0);
    EXPECT_EQ(help_->touchCamera.Get(), camera_);
}

TEST_F(HelpFindTest, TheCameraZoomsInAndGlidesOntoTheElementAndTheCutOutSitsOnIt) {
    const float depth = CamPos().z;
    help_->Find(Content("Middle"), HelpFind::ShadeMode::Diamond);
    EXPECT_TRUE(help_->IsShowing());
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(Zoom(), camera_->CamZoomMin());
    // The target is 3 + 0.5 and 2 - 0.25. The offset is added unscaled: with the root's scale of 2
    // it would give 4 and 1.5.
    EXPECT_NEAR(CamPos().x, 3.5f, 1e-3);
    EXPECT_NEAR(CamPos().y, 1.75f, 1e-3);
    EXPECT_EQ(CamPos().z, depth) << "the camera keeps its depth";
    EXPECT_NEAR(mask_->Position().x, 3.5f, 1e-4);
    EXPECT_NEAR(mask_->Position().y, 1.75f, 1e-4);
    EXPECT_NEAR(mask_->Position().z, -1, 1e-4) << "the hint's own depth";
}

TEST_F(HelpFindTest, AtTheSceneEdgeTheCameraStopsAtItsBoundButTheCutOutStaysOnTheElement) {
    help_->Find_New(Content("Edge"), 0);
    // Checked frame by frame, because a glide that overshoots the bound and comes back would pass
    // a check of the end position alone.
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        EXPECT_LE(CamPos().x, camera_->CamPosMax().x + 1e-3);
    }
    StepSeconds(3);
    // The camera's own spring then holds it just inside the edge band.
    EXPECT_NEAR(CamPos().x, camera_->CamPosMax().x - camera_->CamOverdragMargin(), 0.05);
    // 19.5 + 0.5 = 20: the cut-out is not held back by the camera's bound.
    EXPECT_NEAR(mask_->Position().x, 20.0f, 1e-4);
    EXPECT_NEAR(mask_->Position().y, -0.25f, 1e-4);
}

TEST_F(HelpFindTest, TheCutOutGrowsToTheSizeOfItsVariant) {
    struct Case {
        const char* element;
        bool isNew;
        int type;
        float x, y;
    } cases[] = {
        // World scale 2 inside an element root: 2 x 1.1 x box x 1.2.
        {"Middle", false, 1, 2 * 1.1f * 2 * 1.2f, 2 * 1.1f * 1 * 1.2f},
        // No element root two levels up: scale 1.
        {"Bare", false, 0, 2 * 1.2f, 1 * 1.2f},
        // Root scale 1.5, a wide box as a circle: a square by the width.
        {"Wide", true, 0, 1.5f * 4 * 1.5f, 1.5f * 4 * 1.5f},
        {"Wide", true, 1, 1.5f * 4 * 1.5f, 1.5f * 1 * 1.5f},
    };
    // The expected sizes are 5.28 x 2.64 for "Middle", 2.4 x 1.2 for "Bare", then 9 x 9 and 9 x
    // 2.25 for "Wide". Type 0 keeps the box's two sides in Find but makes a square in Find_New,
    // and the factor 1.1 belongs to Find with an element root only.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " type " + std::to_string(c.type));
        if (c.isNew)
            help_->Find_New(Content(c.element), c.type);
        else
            help_->Find(Content(c.element), static_cast<HelpFind::ShadeMode>(c.type));
        // By 0.85 s the cut-out has its final size and the overlay is still up, so each later case
        // also starts over a running hint.
        StepSeconds(0.85);
        EXPECT_NEAR(mask_->LocalScale().x, c.x, 1e-3);
        EXPECT_NEAR(mask_->LocalScale().y, c.y, 1e-3);
    }
}

TEST_F(HelpFindTest, TheShadeDarkensThenFadesAndTheOverlayHidesAfterOneAndAHalfSeconds) {
    help_->Find(Content("Middle"), HelpFind::ShadeMode::Circle);
    StepSeconds(0.3);
    EXPECT_NEAR(shade_->color.a, 0, 1e-3);
    EXPECT_NEAR(mask_->LocalScale().x, 5, 1e-2) << "the close-in starts from 5";
    // Counted from the call, the checks fall at 0.8 s and 1.2 s with the shade held at 0.5, at
    // 1.45 s in the fade-out and at 1.55 s after the end.
    StepSeconds(0.5);
    EXPECT_NEAR(shade_->color.a, 0.5f, 1e-3);
    StepSeconds(0.4);
    EXPECT_NEAR(shade_->color.a, 0.5f, 1e-3);
    StepSeconds(0.25);
    EXPECT_TRUE(help_->IsShowing());
    EXPECT_LT(shade_->color.a, 0.1f);
    StepSeconds(0.1);
    EXPECT_FALSE(help_->IsShowing());
    EXPECT_NEAR(shade_->color.a, 0, 1e-3);
}

TEST_F(HelpFindTest, ASecondHintRestartsTheOverlayFromTheStart) {
    help_->sprite_Mode = {engine::SpritePtr(), engine::SpritePtr()};
    help_->Find(Content("Middle"), HelpFind::ShadeMode::Circle);
    StepSeconds(1.0);
    // The second hint comes 1 s into the first, with the shade dark; shade and cut-out have to
    // drop to 0 within the call itself, before any frame runs.
    help_->Find_New(Content("Wide"), 1);
    EXPECT_EQ(shade_->color.a, 0);
    EXPECT_EQ(mask_->LocalScale().x, 0);
    StepSeconds(0.3);
    EXPECT_NEAR(mask_->LocalScale().x, 5, 0.2);
    // This is 1.31 s into the second hint and 2.31 s after the first one began. A leftover end of
    // the first would have hidden the overlay 0.5 s into the second.
    StepSeconds(1.01);
    EXPECT_TRUE(help_->IsShowing()) << "the first hint's end no longer hides the overlay";
    StepSeconds(0.25);
    EXPECT_FALSE(help_->IsShowing());
}

}  // namespace
