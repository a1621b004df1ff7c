/*
 * Checks which graphics lie under a screen point and in what order, using hit names listed front
 * to back. Each test builds a small canvas tree, raycasts, then changes one property at a time and
 * raycasts again, so later expectations depend on the state left by earlier steps. Between them
 * the tests cover sorting across canvases, groups, hit filters, world canvases and clips. The
 * finger test goes through the pointer dispatcher instead, which needs frames to be stepped before
 * it is asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class UiRaycastTest : public uitest::UiTest {
protected:
    // Reduces the hits to node names in the order RaycastAll returns them, topmost first, so one
    // comparison checks both membership and order.
    std::vector<std::string> HitNames(Vec2 p) {
        std::vector<std::string> out;
        for (const UiHit& h : UiSystem::Get().RaycastAll(p)) out.push_back(h.GetNode()->Name());
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(UiRaycastTest, OverlayAboveCameraCanvasesThenLayerOrderThenSiblingOrder) {
    Camera* cam = MakeCamera("cam", {0, 0, -10});
    Canvas* world = CameraCanvas("Game", cam, 10);
    // The farthest of the three camera canvases, at 15, yet its layer and order must put it above
    // the nearer two.
    Canvas* tips = CameraCanvas("Tips", cam, 15, "Tips", 1);
    Canvas* front = CameraCanvas("Near", cam, 3);  // nearer, same layer and order as Game
    Canvas* overlay = Overlay("Overlay");
    MakeImage("game", world->GetNode(), {}, {200, 200});
    MakeImage("tip", tips->GetNode(), {}, {200, 200});
    MakeImage("near", front->GetNode(), {}, {200, 200});
    MakeImage("under", overlay->GetNode(), {}, {200, 200});
    MakeImage("over", overlay->GetNode(), {}, {100, 100});  // later sibling: on top

    // The overlay comes first, its later sibling on top. Then the "Tips" layer beats distance, and
    // between equal layer and order the canvas at distance 3 beats the one at 10.
    EXPECT_EQ(HitNames(kCentre), (Names{"over", "under", "tip", "near", "game"}));
    // 75 px right is outside "over", which reaches 50 from the centre, but inside the others,
    // which reach 100.
    EXPECT_EQ(HitNames({360 + 75, 640}), (Names{"under", "tip", "near", "game"}));
    EXPECT_TRUE(HitNames({10, 10}).empty());

    // A higher overlay order goes above; bringing a node to the front does too.
    Canvas* top = Overlay("Top", 5);
    MakeImage("top", top->GetNode(), {}, {50, 50});
    // Child 0 is "under"; as last sibling it now draws after "over", so the two swap places in the
    // next list.
    overlay->GetNode()->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(HitNames(kCentre), (Names{"top", "under", "over", "tip", "near", "game"}));
    // Hit data: the camera canvas reports its camera, the overlay none.
    auto hits = UiSystem::Get().RaycastAll(kCentre);
    EXPECT_EQ(hits[0].camera.Get(), nullptr);
    EXPECT_EQ(hits[3].camera.Get(), cam);
    // This is the hit's index in the result, not the canvas sorting order, which is 1 for "Tips".
    EXPECT_EQ(hits[3].order, 3);
    // The camera stands at z -10 and the canvas plane is 15 in front of it: -10 + 15 = 5.
    EXPECT_NEAR(hits[3].worldPosition.z, 5, 1e-4f);
}

TEST_F(UiRaycastTest, NestedCanvasDrawsInHierarchyOrderUnlessItOverridesSorting) {
    Canvas* root = Overlay("Root");
    Node* panel = Node::Create("panel", root->GetNode());
    // A second canvas below the root one. Until it overrides sorting, its images keep the place
    // its node has among the siblings, below "laterSibling".
    auto* nested = panel->AddComponent<Canvas>();
    MakeImage("inNested", panel, {}, {100, 100});
    MakeImage("laterSibling", root->GetNode(), {}, {100, 100});
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), root);
    EXPECT_EQ(HitNames(kCentre), (Names{"laterSibling", "inNested"}));

    nested->SetOverrideSorting(true);
    // Compared with the root canvas's order of 0: 1 lifts the whole nested canvas above the root's
    // images, -1 puts it below them.
    nested->SetSortingOrder(1);
    EXPECT_EQ(HitNames(kCentre), (Names{"inNested", "laterSibling"}));
    nested->SetSortingOrder(-1);
    EXPECT_EQ(HitNames(kCentre), (Names{"laterSibling", "inNested"}));
    // A disabled nested canvas is just part of its parent again.
    nested->SetEnabled(false);
    EXPECT_EQ(HitNames(kCentre), (Names{"laterSibling", "inNested"}));
    // A nested canvas inside a camera canvas sorts in the camera band.
    Camera* cam = MakeCamera("cam", {0, 0, -10});
    Canvas* world = CameraCanvas("Game", cam, 10);
    auto* inWorld = Node::Create("sub", world->GetNode())->AddComponent<Canvas>();
    inWorld->SetOverrideSorting(true);
    // Even an order of 100 only ranks it among camera canvases, so both overlay images still come
    // before it.
    inWorld->SetSortingOrder(100);
    MakeImage("worldTop", inWorld->GetNode(), {}, {100, 100});
    EXPECT_EQ(HitNames(kCentre), (Names{"laterSibling", "inNested", "worldTop"}));
}

TEST_F(UiRaycastTest, GroupsThatDoNotBlockLetHitsThroughAndCombineDownTheTree) {
    Canvas* c = Overlay("Canvas");
    MakeImage("back", c->GetNode(), {}, {300, 300});
    Node* toast = Node::Create("toast", c->GetNode());
    // Two nested groups, one on "toast" and one on "inner", so that "front" is subject to both
    // while "back" is subject to neither.
    auto* outer = toast->AddComponent<UiGroup>();
    Node* inner = Node::Create("inner", toast);
    auto* innerGroup = inner->AddComponent<UiGroup>();
    Image* front = MakeImage("front", inner, {}, {100, 100});
    EXPECT_EQ(HitNames(kCentre), (Names{"front", "back"}));

    outer->SetBlocksRaycasts(false);  // inner still blocks: the outer one wins
    EXPECT_EQ(HitNames(kCentre), (Names{"back"}));
    outer->SetBlocksRaycasts(true);
    // The mirror case: one non-blocking group anywhere above the image is enough, whichever level
    // it sits on.
    innerGroup->SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames(kCentre), (Names{"back"}));
    innerGroup->SetEnabled(false);  // a disabled group has no effect
    EXPECT_EQ(HitNames(kCentre), (Names{"front", "back"}));

    // Alpha multiplies; an invisible graphic still takes hits.
    innerGroup->SetEnabled(true);
    innerGroup->SetBlocksRaycasts(true);
    outer->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    front->SetAlpha(0.5f);
    // 0.5 from the outer group, 0.5 from the inner one and 0.5 from the image's own colour: 0.5 *
    // 0.5 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(front->EffectiveAlpha(), 0.125f);
    outer->SetAlpha(0);
    EXPECT_EQ(HitNames(kCentre), (Names{"front", "back"}));
    // Combined takes the groups above the node into account too: switching off the outer one below
    // makes the result false while the inner group stays interactable.
    EXPECT_TRUE(UiGroup::Combined(inner).interactable);
    outer->SetInteractable(false);
    EXPECT_FALSE(UiGroup::Combined(inner).interactable);
}

TEST_F(UiRaycastTest, InactiveDisabledNonTargetAndFilteredGraphicsAreSkipped) {
    Canvas* c = Overlay("Canvas");
    MakeImage("back", c->GetNode(), {}, {300, 300});
    Image* a = MakeImage("a", c->GetNode(), {}, {100, 100});
    Image* b = MakeImage("b", c->GetNode(), {}, {100, 100});
    Node* text = Node::Create("label", c->GetNode());
    auto* t = text->AddComponent<Text>();
    t->GetUiRect()->SetSizeDelta({100, 100});
    // The label is the last sibling and covers the centre, so it would head the list if it were
    // still a raycast target.
    t->SetRaycastTarget(false);

    // Two different ways out of the raycast: "a" has its whole node inactive, "b" only its image
    // component disabled.
    a->GetNode()->SetActive(false);
    b->SetEnabled(false);
    EXPECT_EQ(HitNames(kCentre), (Names{"back"}));

    // A round hit area: only points within 50 of the centre count.
    b->SetEnabled(true);
    // The filter gets the point relative to the image's centre and works on top of the rect test.
    // At (45, 45) the sum is 4050, over 2500, so the hit falls through to "back" although the 100
    // x 100 square contains the point; at (30, 30) it is 1800 and counts.
    b->SetHitFilter([](Vec2 local) { return local.x * local.x + local.y * local.y <= 2500; });
    EXPECT_EQ(HitNames({360 + 45, 640 + 45}), (Names{"back"}));
    EXPECT_EQ(HitNames({360 + 30, 640 + 30}), (Names{"b", "back"}));

    // An inactive canvas, and one that takes no pointer events, hit nothing.
    c->SetReceivesPointer(false);
    EXPECT_TRUE(HitNames(kCentre).empty());
    c->SetReceivesPointer(true);
    c->GetNode()->SetActive(false);
    EXPECT_TRUE(HitNames(kCentre).empty());
}

TEST_F(UiRaycastTest, WorldCanvasIsHitThroughTheMainCamera) {
    Camera* cam = MakeCamera("main", {0, 0, -10}, 6.4f);  // 1 unit = 100 px
    // The canvas is never given a camera, so EventCamera has to find this one through the main
    // flag.
    cam->isMain = true;
    Node* layer = Node::Create("Canvas_Game_World_400");
    auto* c = layer->AddComponent<Canvas>();
    c->SetMode(CanvasMode::World);
    layer->SetPosition({1, 2, 0});
    // At 0.01 the 400-wide canvas is 4 world units across, which is 400 px on screen, and the
    // bubble's offset of 50 becomes 0.5 units.
    layer->SetLocalScale({0.01f, 0.01f, 1});
    c->GetUiRect()->SetSizeDelta({400, 400});
    MakeImage("bubble", layer, {50, 0}, {100, 100});
    EXPECT_EQ(c->EventCamera(), cam);
    // The bubble's centre is at world (1.5, 2): 150 px right and 200 up of the centre.
    EXPECT_EQ(HitNames({360 + 150, 640 + 200}), (Names{"bubble"}));
    // The screen centre is world (0, 0), while the bubble covers x 1 to 2 and y 1.5 to 2.5.
    EXPECT_TRUE(HitNames({360, 640}).empty());
}

TEST_F(UiRaycastTest, PointerOverUiFollowsEachFinger) {
    Canvas* c = Overlay("Canvas");
    MakeImage("panel", c->GetNode(), {}, {200, 200});
    auto& events = PointerDispatcher::Get();
    // Finger 0 lands on the panel, which covers x 260 to 460 and y 540 to 740; finger 1 lands well
    // outside it.
    In().Press(0, kCentre);
    In().Press(1, {20, 20});
    StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverUi(0));
    EXPECT_FALSE(events.IsPointerOverUi(1));
    // Without a finger number, one finger over UI is enough, even though finger 1 is not.
    EXPECT_TRUE(events.IsPointerOverUi());
    In().Release(0);
    StepFrames(1);  // the ending frame still knows where the finger was
    EXPECT_TRUE(events.IsPointerOverUi(0));
    StepFrames(1);
    // Finger 1 is still down here, but off the panel, so the general question is answered with no.
    EXPECT_FALSE(events.IsPointerOverUi());
    In().Release(1);
    // One frame in which finger 1 ends and one in which it is gone, so that the mouse can take
    // over pointer 0.
    StepFrames(2);
    // The mouse is pointer 0 once no finger touches.
    In().MouseMove(kCentre);
    StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverUi(0));
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(events.Pointer(0), nullptr);
    EXPECT_EQ(events.Pointer(0)->Current()->Name(), "panel");
}

TEST_F(UiRaycastTest, ARectClipHidesWhatLiesOutsideItFromHits) {
    Canvas* c = Overlay("Canvas");
    // A 200 x 200 viewport whose cell sticks out 150 above it.
    Image* view = MakeImage("view", c->GetNode(), {}, {200, 200});
    MakeImage("cell", view->GetNode(), {0, 150}, {200, 200});
    auto* clip = view->GetNode()->AddComponent<RectClip>();

    // The view covers y 540 to 740 and the cell 690 to 890. At 715 they overlap, and the cell,
    // being the child, is on top.
    EXPECT_EQ(HitNames({360, 640 + 75}), (Names{"cell", "view"})) << "inside: hit";
    EXPECT_TRUE(HitNames({360, 640 + 175}).empty()) << "outside the clip: not hit";
    clip->SetEnabled(false);
    // At 815 the point is in the cell but above the view, so without the clip the cell is the
    // single hit.
    EXPECT_EQ(HitNames({360, 640 + 175}), (Names{"cell"})) << "a disabled clip clips nothing";
}

}  // namespace
