/*
 * Sends simulated taps, drags and pinches through a touch rig and checks which scene element
 * answers and whether the camera may move. The fixture's click handlers append words to one list,
 * which Clicked() joins and empties, so a check covers the gestures since the previous one. Panels
 * are switched by activating their nodes, and the input rules are then read back through the
 * router, the input and the camera. A derived fixture lays a UI bar over the tree to test locks
 * that depend on where a touch begins. The last test follows the ring drawn under the finger.
 */
#include "level/TouchElementContentController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AuthoredCalls.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerData.h"
#include "foundation/touch/LockInputArea.h"
#include "foundation/touch/LockTcArea.h"
#include "foundation/touch/TouchEffect.h"
#include "level/ElementContent.h"
#include "level/JudgeIsTCOpen.h"
#include "tests/level/touch/TouchTestRig.h"
#include "tests/support/SceneBuilder.h"

namespace {

namespace sb = qvtest::scene;

using engine::Vec2;
using engine::Vec3;

// A scene element "Tree" at world (2, 0) (screen 520, 640), a mini-game
// pop-up's element "Lock" at (-2, 0) (screen 200, 640), a bare collider
// "Rock" at (0, 3) (screen 360, 880), and hidden panels: two mini-game
// pop-ups and two panels that hold the input.
std::vector<sb::Obj> Objects() {
    using sb::Comp, sb::Obj;
    return {Obj("Tree").Position(2, 0, 0).With({Comp("BoxCollider2D"), Comp("ElementContent")}),
            Obj("Lock").Position(-2, 0, 0).With(
                {Comp("BoxCollider2D"), Comp("ElementContent").Field("isTcElementContent", true)}),
            Obj("Rock").Position(0, 3, 0).With(Comp("BoxCollider2D")),
            Obj("GameA").Active(false).With(Comp("JudgeIsTCOpen")),
            Obj("GameB").Active(false).With(Comp("JudgeIsTCOpen")),
            Obj("PanelA").Active(false).With(Comp("LockTcArea")),
            Obj("PanelB").Active(false).With(Comp("LockTcArea"))};
}

// With the camera at the origin, one world unit is 80 pixels and the world origin is at (360,
// 640). The tree at x = 2 gives 360 + 2 * 80 = 520, and the rock at y = 3 gives 640 + 3 * 80 =
// 880. Once the camera has panned, these constants no longer hit their objects.
constexpr Vec2 kTree{520, 640}, kLock{200, 640}, kRock{360, 880}, kEmpty{360, 200};

class ElementRoutingTest : public touchtest::TouchRig {
protected:
    void SetUp() override {
        Build(touchtest::Bounds(-100, -100, 100, 100), 8, Objects());
        tree_ = Find("Tree")->GetComponent<ElementContent>();
        lock_ = Find("Lock")->GetComponent<ElementContent>();
        // Single and double clicks on the tree write different words, so a quick second tap can be
        // told apart from two separate taps.
        tree_->AddL_ClickAction(engine::Action::From([this] { clicks_.push_back("tree"); }));
        tree_->AddL_DoubleClickAction(
            engine::Action::From([this] { clicks_.push_back("tree twice"); }));
        lock_->AddL_ClickAction(engine::Action::From([this] { clicks_.push_back("lock"); }));
        router_->newGuideStartLimited = true;  // as the level scene does on its first frame
    }
    void Show(const char* name, bool on) {
        // The panels start inactive, so the search has to include inactive nodes. One frame then
        // runs before the next gesture is sent.
        engine::Node::FindInScenes(name, true)->SetActive(on);
        StepFrames(1);
    }
    // Several clicks come back joined by spaces, such as "tree lock", and no click gives "".
    // Emptying the list on each call keeps an earlier click from satisfying a later check.
    std::string Clicked() {
        std::string s;
        for (auto& c : clicks_) s += (s.empty() ? "" : " ") + c;
        clicks_.clear();
        return s;
    }
    ElementContent* tree_ = nullptr;
    ElementContent* lock_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(ElementRoutingTest, ATapReachesTheElementUnderTheFingerOnce) {
    router_->newGuideStartLimited = false;
    Tap(kTree);
    EXPECT_EQ(Clicked(), "") << "off until the level scene has started";
    EXPECT_EQ(router_->ClickCollider(), nullptr);

    // A second of idle time separates this tap from the one before; without it the two could pair
    // up as a double click, as the quick tap further down does on purpose.
    StepSeconds(1);
    router_->newGuideStartLimited = true;
    Tap(kTree);
    EXPECT_EQ(Clicked(), "tree");
    engine::Collider2D* box = tree_->Box2D();
    EXPECT_EQ(router_->ClickCollider(), box);
    EXPECT_EQ(router_->clickContent.Get(), tree_);
    Tap(kTree);  // quick: a double click
    EXPECT_EQ(Clicked(), "tree twice");

    StepSeconds(1);
    Tap(kEmpty);
    Tap(kRock);
    Tap(kLock);  // a pop-up's element, no pop-up shown
    EXPECT_EQ(Clicked(), "");
    EXPECT_EQ(router_->ClickCollider(), lock_->Box2D())
        << "a bare collider or empty spot leaves it; a pop-up element is still stored";
}

TEST_F(ElementRoutingTest, WhileAMiniGamePopUpIsShownOnlyItsElementsAnswerUntilTheLastOneHides) {
    Show("GameA", true);
    // This tap has to be swallowed: the list is read only after the second tap, and a leaked click
    // would make it "tree lock".
    Tap(kTree);
    StepSeconds(1);
    Tap(kLock);
    EXPECT_EQ(Clicked(), "lock");
    Vec3 before = CamPos();
    Drag({600, 300}, {200, 300}, 8);
    EXPECT_EQ(CamPos(), before) << "only taps while a pop-up is shown";

    // A second pop-up over the first; the first closes: the second still rules.
    Show("GameB", true);
    // The pop-up opened first closes while the second is still up. Two shown and one hidden leaves
    // one, so the restriction has to follow the number of open pop-ups and not the latest hide.
    Show("GameA", false);
    StepSeconds(1);
    Tap(kTree);
    StepSeconds(1);
    Tap(kLock);
    EXPECT_EQ(Clicked(), "lock");
    EXPECT_TRUE(input_->IsOnlyClick());

    Show("GameB", false);
    StepSeconds(1);
    Tap(kTree);
    StepSeconds(1);
    Tap(kLock);
    EXPECT_EQ(Clicked(), "tree");
    EXPECT_FALSE(input_->IsOnlyClick());
    EXPECT_EQ(router_->tcOpenCount, 0);
}

TEST_F(ElementRoutingTest, PanelsHoldingTheInputStopEverySceneGestureUntilTheLastOneHides) {
    // Two passes let each panel be the last to hide once. A lock dropped by whichever panel hides
    // first, or tied to one particular panel, would fail one of the passes.
    for (const char* lastHidden : {"PanelA", "PanelB"}) {
        SCOPED_TRACE(lastHidden);
        const char* firstHidden = std::string(lastHidden) == "PanelA" ? "PanelB" : "PanelA";
        Show("PanelA", true);
        Show("PanelB", true);
        Vec3 pos = CamPos();
        float zoom = Zoom();
        Tap(kTree);
        Drag({600, 300}, {200, 300}, 8);
        Pinch({360, 640}, 100, 200, 8, 10);
        // With one panel gone and one left, a further drag must still do nothing. The position and
        // zoom taken before the first gesture are compared only after this drag, so they cover all
        // the gestures above.
        Show(firstHidden, false);
        Drag({600, 300}, {200, 300}, 8);
        EXPECT_EQ(Clicked(), "");
        EXPECT_EQ(CamPos(), pos);
        EXPECT_EQ(Zoom(), zoom);

        Show(lastHidden, false);
        StepSeconds(1);
        Tap(kTree);
        EXPECT_EQ(Clicked(), "tree");
        Drag({600, 300}, {200, 300}, 8);
        EXPECT_GT(CamPos().x, pos.x) << "the scene pans again";
        // The camera gets time to finish its pan and is then sent back to the origin, because the
        // next pass taps kTree again and that point is over the tree only from there.
        StepSeconds(3);
        camera_->MoveCamTo({0, 0, 0});
    }
}

// ---- locked UI areas -------------------------------------------------------------

std::vector<std::string> gCalls;
// Target for an area's authored click action. Its record is a global that outlives a single test,
// so SetUp clears it.
class Listener : public engine::Behaviour {
public:
    void Hit() { gCalls.push_back("hit"); }
};

class LockInputAreaTest : public ElementRoutingTest {
protected:
    void SetUp() override {
        ElementRoutingTest::SetUp();
        gCalls.clear();
        // The action refers to its method by the string "Hit", so the name is registered for this
        // type before the action is added below.
        engine::AuthoredMethods::Add<Listener>("Hit", &Listener::Hit);
        engine::Node* ui = engine::Node::Create("UI");
        ui->AddComponent<engine::Canvas>();
        // A 200x200 bar over the tree.
        engine::Node* bar = engine::Node::Create("Bar", ui);
        // The bar's centre is 160 right of the screen centre, at (520, 640). At 200 by 200 it
        // spans x 420 to 620 and y 540 to 740, so kTree is on it and (100, 300) is well off it.
        bar->AddComponent<engine::Image>()->GetUiRect()->SetSizeDelta({200, 200});
        bar->GetComponent<engine::UiRect>()->SetAnchoredPosition({160, 0});
        area_ = bar->AddComponent<LockInputArea>();
        listener_ = engine::Node::Create("L")->AddComponent<Listener>();
        area_->clickAction.Add(listener_, "Hit");
        StepFrames(1);
    }
    LockInputArea* area_ = nullptr;
    Listener* listener_ = nullptr;
};

TEST_F(LockInputAreaTest, ATouchBegunOnTheAreaNeitherPansNorTapsTheScene) {
    ASSERT_TRUE(area_->eventTrigger);
    Tap(kTree);
    EXPECT_EQ(Clicked(), "");
    Vec3 pos = CamPos();
    // The lock goes by where the touch began: leaving the bar halfway through the drag does not
    // hand the gesture to the scene.
    Drag(kTree, {100, 300}, 8);  // off the area onto the scene
    EXPECT_EQ(CamPos(), pos);
    StepSeconds(1);
    Tap({100, 300});
    Drag({100, 300}, {300, 300}, 8);
    EXPECT_NE(CamPos(), pos) << "a touch begun on the scene works";

    // Only the tap locked: the same touch may still pan.
    area_->isLockArea = false;
    area_->isLockClick = true;
    StepSeconds(1);
    Tap(kTree);
    EXPECT_EQ(Clicked(), "");
    pos = CamPos();
    Drag(kTree, {100, 640}, 8);
    EXPECT_NE(CamPos(), pos);
}

TEST_F(LockInputAreaTest, AButtonAreaRunsItsActionOnlyWhenReleasedOverWhatWasPressed) {
    engine::Node* bar = area_->GetNode();
    engine::Node* other = engine::Node::Create("Other");
    engine::PointerData press;
    press.rawPressed = bar;
    // The button handlers are called directly with hand-made pointer data. Both the drag and the
    // pinch options are on, which makes the difference between the two locks below meaningful.
    area_->isLockArea = false;
    area_->isLockDrag = true;
    area_->isLockPinch = true;
    area_->Z_BtnClik_OnMouseDown(&press);
    EXPECT_EQ(area_->obj_Name, "Bar");
    EXPECT_TRUE(input_->IsInputLockDrag());
    EXPECT_FALSE(input_->IsInputLockPinch()) << "a button press leaves the pinch alone";

    engine::PointerData release;
    // The release runs the action only if the node under it is the one stored as pressed. The
    // first release is over another node and the second has no data, so the single "hit" comes
    // from the third.
    release.hit.node = other;
    area_->Z_BtnClik_OnMouseUp(&release);
    area_->Z_BtnClik_OnMouseUp(nullptr);  // unreadable pointer data
    EXPECT_TRUE(gCalls.empty());
    release.hit.node = bar;
    area_->Z_BtnClik_OnMouseUp(&release);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hit"}));

    area_->Z_BtnClik_OnMouseDown(nullptr);
    EXPECT_EQ(area_->obj_Name, "Bar") << "the name stays; the locks are still set";
}

// ---- touch ring ------------------------------------------------------------------

TEST_F(ElementRoutingTest, TheTouchRingFollowsTheFingerAndPlaysOutAfterRelease) {
    engine::Node* layer = engine::Node::Create("TouchLayer");
    layer->AddComponent<engine::Canvas>();
    engine::Node* effect = engine::Node::Create("effect", layer);
    engine::Image* ring = effect->AddComponent<engine::Image>();
    layer->AddComponent<TouchEffect>();
    EXPECT_EQ(ring->GetColor().a, 0);

    In().Press(0, {100, 200});
    StepFrames(1);
    // The ring's position is the touch measured from the screen centre: 100 - 360 = -260 and 200 -
    // 640 = -440. Moving the finger to x = 300 gives -60.
    EXPECT_EQ(ring->GetUiRect()->AnchoredPosition(), Vec2(-260, -440));
    In().Move(0, {300, 200});
    StepFrames(10);
    EXPECT_EQ(ring->GetUiRect()->AnchoredPosition(), Vec2(-60, -440));
    EXPECT_LT(effect->LocalScale().x, 0.1f) << "restarted under the finger every frame";
    In().Release(0);
    // Seven frames after release the ring is caught part way, grown and visible. The further 0.6
    // seconds carry it to the end, where scale and alpha are both back at zero.
    StepFrames(7);
    EXPECT_GT(effect->LocalScale().x, 0.15f);
    EXPECT_GT(ring->GetColor().a, 0.4f);
    StepSeconds(0.6);
    EXPECT_NEAR(effect->LocalScale().x, 0, 1e-4);
    EXPECT_NEAR(ring->GetColor().a, 0, 1e-4);
}

}  // namespace
