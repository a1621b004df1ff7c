#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// A one-axis list that hands drags across its axis to the scroll views
// around it, as a list inside a pager of the other axis does.
class CrossAxisScroll : public ScrollView {
public:
    bool routed = false;

    void OnDragPrepare(PointerData& d) override {
        PointerDispatcher::ExecuteOnAncestors(GetNode(), PointerEvent::DragPrepare, d);
        ScrollView::OnDragPrepare(d);
    }
    void OnDragBegin(PointerData& d) override {
        float dx = std::fabs(d.delta.x), dy = std::fabs(d.delta.y);
        routed = (!Horizontal() && dx > dy) || (!Vertical() && dx < dy);
        if (routed)
            PointerDispatcher::ExecuteOnAncestors(GetNode(), PointerEvent::DragBegin, d);
        else
            ScrollView::OnDragBegin(d);
    }
    void OnDrag(PointerData& d) override {
        if (routed)
            PointerDispatcher::ExecuteOnAncestors(GetNode(), PointerEvent::Drag, d);
        else
            ScrollView::OnDrag(d);
    }
    void OnDragEnd(PointerData& d) override {
        if (routed)
            PointerDispatcher::ExecuteOnAncestors(GetNode(), PointerEvent::DragEnd, d);
        else
            ScrollView::OnDragEnd(d);
        routed = false;
    }
};

class ScrollViewTest : public uitest::UiTest {
protected:
    void SetUp() override { canvas_ = Overlay("Canvas"); }

    // A 400x400 view at the screen centre whose content of `size` hangs from
    // the view's top-left corner.
    template <class T = ScrollView>
    T* MakeView(const std::string& name, Node* parent, Vec2 pos, Vec2 viewSize, Vec2 size) {
        Image* view = MakeImage(name, parent ? parent : canvas_->GetNode(), pos, viewSize);
        auto* sv = view->GetNode()->AddComponent<T>();
        Image* content = MakeImage(name + "Content", view->GetNode(), {}, size);
        UiRect* r = content->GetUiRect();
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0, 1});
        r->SetAnchoredPosition({0, 0});
        sv->SetContent(r);
        return sv;
    }
    static float Y(ScrollView* s) { return s->Content()->AnchoredPosition().y; }
    static float X(ScrollView* s) { return s->Content()->AnchoredPosition().x; }

    Canvas* canvas_ = nullptr;
};

TEST_F(ScrollViewTest, ADragAcrossTheInnerListsAxisScrollsTheOuterList) {
    auto* outer = MakeView("outer", nullptr, {}, {400, 400}, {400, 1200});
    outer->SetHorizontal(false);
    // The inner pager fills the top half of the outer list's content.
    auto* inner = MakeView<CrossAxisScroll>("inner", outer->Content()->GetNode(), {}, {400, 200},
                                            {1200, 200});
    UiRect* innerRect = inner->GetNode()->GetComponent<UiRect>();
    innerRect->SetAnchors({0, 1}, {0, 1});
    innerRect->SetPivot({0, 1});
    innerRect->SetAnchoredPosition({0, 0});
    inner->SetVertical(false);
    outer->SetInertia(false);
    inner->SetInertia(false);
    StepFrames(1);

    Vec2 onInner{360, 740};
    Drag(onInner, {360, 840}, 5);  // straight up, 20 px a frame
    EXPECT_TRUE(inner->Content()->AnchoredPosition() == (Vec2{0, 0}));
    // The drag began after the first 20 px; the rest moved the outer list.
    EXPECT_NEAR(Y(outer), 80, 1e-3f);
    EXPECT_FALSE(inner->routed);

    Drag(onInner + Vec2{0, 80}, {260, 820}, 5);  // sideways: the pager's own drag
    EXPECT_NEAR(X(inner), -80, 1e-3f);
    EXPECT_NEAR(Y(outer), 80, 1e-3f);

    // Exactly diagonal stays with the list that was pressed.
    Drag(onInner + Vec2{0, 80}, {310, 870}, 5);
    EXPECT_NEAR(X(inner), -120, 1e-3f);
    EXPECT_NEAR(Y(outer), 80, 1e-3f);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAndClampedContentStops) {
    auto* sv = MakeView("list", nullptr, {}, {400, 400}, {400, 1200});
    sv->SetHorizontal(false);
    StepFrames(1);
    // Pull the top of the list down by 200 px: it follows less than the finger.
    In().Press(0, kCentre);
    StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
        In().Move(0, {360, 640.0f - 20 * i});
        StepFrames(1);
    }
    float pulled = Y(sv);
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -180);
    In().Release(0);
    StepSeconds(1);
    EXPECT_NEAR(Y(sv), 0, 0.5f);
    EXPECT_EQ(sv->Velocity(), (Vec2{0, 0}));

    sv->SetMovement(ScrollView::Movement::Clamped);
    Drag(kCentre, {360, 440}, 10);
    EXPECT_NEAR(Y(sv), 0, 1e-3f);
}

// A closed window is scaled to nothing and stays active: its list must rest
// where it is, and be where it was when the window opens again.
TEST_F(ScrollViewTest, AListScaledToNothingStaysWhereItIs) {
    Image* window = MakeImage("window", canvas_->GetNode(), {}, {720, 1280});
    auto* sv = MakeView("list", window->GetNode(), {}, {400, 400}, {400, 1200});
    sv->SetHorizontal(false);
    StepFrames(1);
    window->GetNode()->SetLocalScale({0, 0.01f, 0});
    StepSeconds(5);
    EXPECT_NEAR(Y(sv), 0, 1e-3f);
    window->GetNode()->SetLocalScale({1, 1, 1});
    StepSeconds(1);
    EXPECT_NEAR(Y(sv), 0, 1e-3f);
}

TEST_F(ScrollViewTest, InertiaGlidesOnAndSlowsDown) {
    auto* sv = MakeView("list", nullptr, {}, {400, 400}, {400, 4000});
    sv->SetHorizontal(false);
    StepFrames(1);
    Drag(kCentre, {360, 840}, 4);  // 50 px a frame, upwards
    float atRelease = Y(sv);
    float v0 = sv->Velocity().y;
    EXPECT_GT(v0, 1000);
    StepFrames(10);
    EXPECT_GT(Y(sv), atRelease);
    EXPECT_LT(sv->Velocity().y, v0);
    StepSeconds(10);
    EXPECT_EQ(sv->Velocity().y, 0);
}

TEST_F(ScrollViewTest, NormalizedPositionAndRemovableValueListeners) {
    auto* sv = MakeView("list", nullptr, {}, {400, 400}, {400, 1200});
    StepFrames(1);
    EXPECT_NEAR(sv->VerticalNormalized(), 1, 1e-4f);  // top shown
    EXPECT_EQ(sv->HorizontalNormalized(), 0);         // fits: no horizontal travel

    std::vector<Vec2> seen;
    sv->ValueChanged().Add([&](Vec2 p) { seen.push_back(p); });
    sv->SetVerticalNormalized(0);
    EXPECT_NEAR(Y(sv), 800, 1e-3f);
    sv->SetNormalizedPosition({0.3f, 0.5f});
    EXPECT_NEAR(Y(sv), 400, 1e-3f);
    EXPECT_NEAR(X(sv), 0, 1e-3f);
    EXPECT_TRUE(seen.empty());  // raised after the frame's updates
    StepFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 0.5f, 1e-4f);
    StepFrames(1);
    EXPECT_EQ(seen.size(), 1u);  // nothing moved

    sv->ValueChanged().RemoveAll();
    sv->SetVerticalNormalized(1);
    StepFrames(1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_NEAR(Y(sv), 0, 1e-3f);

    // An axis that is switched off neither drags nor moves by position.
    sv->SetVertical(false);
    sv->SetVerticalNormalized(0);
    Drag(kCentre, {360, 840}, 4);
    EXPECT_NEAR(Y(sv), 0, 1e-3f);
}

TEST_F(ScrollViewTest, TheMouseWheelScrollsTheViewUnderTheMouse) {
    auto* sv = MakeView("list", nullptr, {}, {400, 400}, {400, 1200});
    sv->SetHorizontal(false);
    sv->SetMovement(ScrollView::Movement::Clamped);
    sv->SetScrollSensitivity(50);
    In().MouseMove(kCentre);
    In().Scroll({0, -2});  // towards the user: reveal what lies below
    StepFrames(1);
    EXPECT_NEAR(Y(sv), 100, 1e-3f);
    In().Scroll({0, 10});
    StepFrames(1);
    EXPECT_NEAR(Y(sv), 0, 1e-3f);  // held at the top
    In().MouseMove({10, 10});
    In().Scroll({0, -2});
    StepFrames(1);
    EXPECT_NEAR(Y(sv), 0, 1e-3f);  // not over the view
}

}  // namespace
