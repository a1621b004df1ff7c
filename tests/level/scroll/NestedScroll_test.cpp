/*
 * Tests which scroll view receives a drag when one lies inside another, and whether a scroll area
 * keeps the scene camera still. A vertical list sits in a horizontal pager, with a recorder on the
 * pager's content between them to count the events passed upwards. Results are read as content
 * offsets: dragging left makes x negative, dragging up makes y positive. The last fixture adds a
 * touch camera and compares its position before and after a drag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/PointerHandlers.h"
#include "foundation/touch/DUIScrollRect.h"
#include "foundation/touch/LevleScrollEventCheck.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/level/touch/TouchTestRig.h"

namespace {

using namespace engine;

// Counts the drag events that reach its node.
class DragRecorder : public Behaviour,
                     public DragPrepareHandler,
                     public DragBeginHandler,
                     public DragHandler,
                     public DragEndHandler {
public:
    int prepares = 0, begins = 0, drags = 0, ends = 0;
    void OnDragPrepare(PointerData&) override { ++prepares; }
    void OnDragBegin(PointerData&) override { ++begins; }
    void OnDrag(PointerData&) override { ++drags; }
    void OnDragEnd(PointerData&) override { ++ends; }
};

// A 400x400 view at `pos` from its parent's centre whose content of `size`
// hangs from the view's top-left corner.
template <class T>
T* MakeView(Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node* view = Node::Create(name, parent);
    view->AddComponent<Image>()->GetUiRect()->SetSizeDelta({400, 400});
    view->GetComponent<UiRect>()->SetAnchoredPosition(pos);
    auto* sv = view->AddComponent<T>();
    Node* content = Node::Create(name + "Content", view);
    UiRect* r = content->AddComponent<Image>()->GetUiRect();
    r->SetSizeDelta(size);
    // Anchors and pivot share the top-left corner, so an anchored position of zero means
    // unscrolled and later values are the scroll distance itself.
    r->SetAnchors({0, 1}, {0, 1});
    r->SetPivot({0, 1});
    r->SetAnchoredPosition({0, 0});
    sv->SetContent(r);
    // Without inertia the content stops with the finger, so the offsets can be compared with exact
    // distances.
    sv->SetInertia(false);
    return sv;
}

Vec2 At(ScrollView* s) {
    return s->Content()->AnchoredPosition();
}

class NestedScrollTest : public uitest::UiTest {
protected:
    void SetUp() override {
        Canvas* canvas = Overlay("Canvas");
        // A vertical list filling a horizontal pager.
        pager_ = MakeView<ScrollView>(canvas->GetNode(), "pager", {}, {1200, 400});
        pager_->SetVertical(false);
        recorder_ = pager_->Content()->GetNode()->AddComponent<DragRecorder>();
        list_ =
            MakeView<LevleScrollEventCheck>(pager_->Content()->GetNode(), "list", {}, {400, 1200});
        // MakeView leaves the view centred on its parent. Moved to the top-left corner, the
        // 400-wide list covers the first third of the pager's 1200-wide content, the part that is
        // visible at the start.
        UiRect* r = list_->GetNode()->GetComponent<UiRect>();
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0, 1});
        r->SetAnchoredPosition({0, 0});
        list_->SetHorizontal(false);
        StepFrames(1);
    }
    ScrollView* pager_ = nullptr;
    LevleScrollEventCheck* list_ = nullptr;
    DragRecorder* recorder_ = nullptr;
};

TEST_F(NestedScrollTest, ADragAcrossTheListsAxisGoesToEveryAncestorFromBeginToEnd) {
    Drag(kCentre, kCentre + Vec2{-100, 0}, 5);  // 20 px a frame; the drag begins after the first
    // Five moves of 20 px make 100 px, but the first only starts the drag, so the pager travels 4
    // x 20 = 80.
    EXPECT_NEAR(At(pager_).x, -80, 1e-3f);
    EXPECT_EQ(At(list_), Vec2(0, 0));
    EXPECT_EQ(recorder_->prepares, 1);
    EXPECT_EQ(recorder_->begins, 1);
    EXPECT_EQ(recorder_->drags, 5) << "one each frame it moved, the first included";
    EXPECT_EQ(recorder_->ends, 1);
    EXPECT_FALSE(list_->routeToParent) << "cleared at the end";

    Drag(kCentre, kCentre + Vec2{0, 100}, 5);  // along the list: its own
    EXPECT_NEAR(At(list_).y, 80, 1e-3f);
    EXPECT_NEAR(At(pager_).x, -80, 1e-3f);

    // Offsets carry over between drags: the list goes from 80 to 160 while the pager stays at -80.
    // Equal movement on both axes does not count as crossing the list's axis.
    Drag(kCentre, kCentre + Vec2{100, 100}, 5);  // exactly diagonal stays with the list
    EXPECT_NEAR(At(list_).y, 160, 1e-3f);
    EXPECT_NEAR(At(pager_).x, -80, 1e-3f);
    EXPECT_EQ(recorder_->begins, 1);
}

// Once the list scrolls on both axes no direction lies across it, so even a purely sideways drag
// stays with it. The two prepares come from the two presses, one each.
TEST_F(NestedScrollTest, AListScrollingBothWaysNeverRoutes) {
    list_->SetHorizontal(true);
    Drag(kCentre, kCentre + Vec2{-100, 0}, 5);
    Drag(kCentre, kCentre + Vec2{0, 100}, 5);
    EXPECT_NEAR(At(pager_).x, 0, 1e-3f);
    EXPECT_NEAR(At(list_).y, 80, 1e-3f);
    EXPECT_EQ(recorder_->begins, 0);
    EXPECT_EQ(recorder_->prepares, 2) << "a press still prepares the parents";
}

TEST_F(NestedScrollTest, AnInLevelScrollAreaWithoutASceneCameraScrollsAsUsual) {
    Node* canvas = Overlay("Over", 1)->GetNode();
    auto* area = MakeView<DUIScrollRect>(canvas, "area", {}, {400, 1200});
    area->SetHorizontal(false);
    StepFrames(1);
    // The area must cope with an empty camera handle, as nothing in this fixture supplies a
    // camera.
    EXPECT_FALSE(area->mobileTouchCamera);
    Drag(kCentre, kCentre + Vec2{0, 100}, 5);
    EXPECT_NEAR(At(area).y, 80, 1e-3f);
}

class InLevelScrollTest : public touchtest::TouchRig {};

TEST_F(InLevelScrollTest, DraggingTheScrollAreaDoesNotPanTheSceneUnderneath) {
    Build(touchtest::Bounds(-100, -100, 100, 100));
    Node* canvas = Node::Create("UI");
    canvas->AddComponent<Canvas>();
    auto* area = MakeView<DUIScrollRect>(canvas, "area", {}, {400, 1200});
    area->SetHorizontal(false);
    StepFrames(1);
    ASSERT_EQ(area->mobileTouchCamera.Get(), camera_);

    Vec3 pos = CamPos();
    Drag({360, 640}, {360, 840}, 10, 10);
    // Ten moves of 20 px, less the one that starts the drag, give 9 x 20 = 180.
    EXPECT_NEAR(At(area).y, 180, 1e-3f);
    EXPECT_EQ(CamPos(), pos);
    EXPECT_FALSE(camera_->isDraggingSceneObject) << "cleared when the finger lifts";
    StepSeconds(1);
    // The counterpart to the check above: a drag that starts outside the area does move the
    // camera, so the earlier stillness came from the area and not from a camera that cannot pan.
    Drag({100, 1200}, {100, 1000}, 10, 10);  // off the area
    EXPECT_NE(CamPos(), pos);
}

}  // namespace
