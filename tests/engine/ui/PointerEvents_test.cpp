/*
 * Drives simulated touches, mouse input and frames through the pointer system and compares the
 * events that components receive, in order. Recorder components append to one log, reached through
 * a file-level pointer that the fixture sets and clears. Take returns that log and empties it, so
 * a comparison covers only what happened since the one before. Later tests mostly use buttons and
 * triggers instead, and count clicks or capture names in callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// AddComponent creates a Recorder without arguments, so the fixture's log reaches it through this
// pointer. It is null whenever no fixture is alive.
std::vector<std::string>* gLog = nullptr;

// Logs every pointer event it gets as "node:event".
class Recorder : public Behaviour,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PressHandler,
                 public ReleaseHandler,
                 public ClickHandler {
public:
    void OnPointerEnter(PointerData&) override { Note("enter"); }
    void OnPointerExit(PointerData&) override { Note("exit"); }
    void OnPress(PointerData&) override { Note("press"); }
    void OnRelease(PointerData&) override { Note("release"); }
    void OnClick(PointerData& d) override {
        Note("click");
        // Copied so that a test can inspect the event after its dispatch has ended.
        lastClick = d;
    }
    PointerData lastClick;

private:
    void Note(const char* e) {
        // The null check covers teardown: the fixture's destructor clears gLog before its log
        // member and then its base class are destroyed, so an event raised by then is dropped
        // instead of reaching a dead vector.
        if (gLog) gLog->push_back(Name() + ":" + e);
    }
};

class PointerEventsTest : public uitest::UiTest {
protected:
    PointerEventsTest() { gLog = &log; }
    ~PointerEventsTest() override { gLog = nullptr; }
    void SetUp() override { canvas_ = Overlay("Canvas"); }

    // A null parent puts the box directly under the canvas, which SetUp must have created first.
    Recorder* Box(const std::string& name, Node* parent, Vec2 pos, Vec2 size) {
        Image* img = MakeImage(name, parent ? parent : canvas_->GetNode(), pos, size);
        return img->GetNode()->AddComponent<Recorder>();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    using Log = std::vector<std::string>;

    Canvas* canvas_ = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, ClickOnlyWhenReleasedOverThePressedNode) {
    Recorder* a = Box("a", nullptr, {-100, 0}, {100, 100});
    Box("b", nullptr, {100, 0}, {100, 100});
    // Each point is the middle of its box: 360 - 100 = 260 for a and 360 + 100 = 460 for b.
    Vec2 pa{260, 640}, pb{460, 640};

    Tap(pa);
    EXPECT_EQ(Take(), (Log{"a:enter", "a:press", "a:release", "a:click", "a:exit"}));
    EXPECT_EQ(a->lastClick.Pressed(), a->GetNode());
    EXPECT_EQ(a->lastClick.pressPosition, pa);
    EXPECT_EQ(a->lastClick.pointerId, 0);

    // Pressed on a, released over b: neither is clicked (nothing drags here).
    Drag(pa, pb, 4);
    // The release goes to a, which took the press, although the finger is over b by then; b sees
    // only enter and exit.
    EXPECT_EQ(Take(), (Log{"a:enter", "a:press", "a:exit", "b:enter", "a:release", "b:exit"}));

    // Away and back before the release still clicks.
    In().Press(0, pa);
    StepFrames(1);
    // This point lies outside both boxes, so a gets its exit without another box being entered.
    In().Move(0, {10, 10});
    StepFrames(1);
    In().Move(0, pa);
    StepFrames(1);
    In().Release(0);
    StepFrames(1);
    EXPECT_EQ(Take(),
              (Log{"a:enter", "a:press", "a:exit", "a:enter", "a:release", "a:click", "a:exit"}));

    // A cancelled finger never clicks.
    In().Press(0, pa);
    StepFrames(1);
    In().Cancel(0);
    StepFrames(1);
    // The release arrives even on a cancel, so a component can undo its pressed state there; only
    // the click is withheld.
    EXPECT_EQ(Take(), (Log{"a:enter", "a:press", "a:release", "a:exit"}));
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerAndEnterTheWholeChain) {
    Recorder* parent = Box("parent", nullptr, {}, {300, 300});
    // The child covers the centre and has no Recorder, so whatever the parent logs has come up the
    // chain from it.
    Image* child = MakeImage("child", parent->GetNode(), {}, {100, 100});
    (void)child;
    Tap(kCentre);
    // Enter/exit reach every node under the pointer; the press goes to the
    // nearest handler, as the child has none.
    EXPECT_EQ(Take(), (Log{"parent:enter", "parent:press", "parent:release", "parent:click",
                           "parent:exit"}));
}

TEST_F(PointerEventsTest, MouseIsPointerZeroWithHoverWhileNoFingerTouches) {
    Box("a", nullptr, {}, {100, 100});
    In().MouseMove(kCentre);
    StepFrames(1);
    EXPECT_EQ(Take(), (Log{"a:enter"}));
    In().MouseDown();
    In().MouseUp();  // in one go: spread over two frames
    StepFrames(2);
    // No exit follows, because the mouse still hovers over the box after its button goes up. A
    // lifted finger does leave the node.
    EXPECT_EQ(Take(), (Log{"a:press", "a:release", "a:click"}));
    // A finger takes over from a held mouse, which is cancelled.
    In().MouseDown();
    StepFrames(1);
    In().Press(3, kCentre);
    StepFrames(1);
    // The mouse press has already been cancelled, so this adds no event. In the log below the
    // first press and release belong to the mouse, and the click is the finger's.
    In().MouseUp();
    In().Release(3);
    StepFrames(2);
    // The finger is a pointer of its own: it enters and leaves by itself.
    EXPECT_EQ(Take(), (Log{"a:press", "a:release", "a:enter", "a:press", "a:release", "a:click",
                           "a:exit"}));
}

TEST_F(PointerEventsTest, ADragMovesOffTheButtonToTheScrollViewAndCancelsTheClick) {
    Image* area = MakeImage("scroll", canvas_->GetNode(), {}, {400, 400});
    auto* scroll = area->GetNode()->AddComponent<ScrollView>();
    Image* content = MakeImage("content", area->GetNode(), {}, {400, 1000});
    scroll->SetContent(content->GetUiRect());
    scroll->SetHorizontal(false);
    Node* btnNode = MakeImage("button", content->GetNode(), {}, {100, 100})->GetNode();
    auto* button = btnNode->AddComponent<Button>();
    // A second handler on the button's own node, so the log shows which events reach that node
    // while the Button counts clicks.
    auto* rec = btnNode->AddComponent<Recorder>();
    (void)rec;
    int clicks = 0;
    button->Clicked().Add([&] { ++clicks; });

    // Under the 10 px threshold: still a click.
    Drag(kCentre, {360, 648}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content->GetUiRect()->AnchoredPosition().y, 0);
    Take();

    // 60 px in four steps of 15, so the first step already passes the threshold. The button then
    // gets a release but no click, as the scroll view takes the drag.
    Drag(kCentre, {360, 700}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Take(), (Log{"button:enter", "button:press", "button:release", "button:exit"}));
    // If the first 15 px are spent on starting the drag, about 45 px are left to move the content;
    // the bound of 30 leaves some slack.
    EXPECT_GT(content->GetUiRect()->AnchoredPosition().y, 30);
}

TEST_F(PointerEventsTest, TriggerEntriesAddedAtRunTimeSeePressedAndReleasedNodes) {
    Image* area = MakeImage("area", canvas_->GetNode(), {}, {200, 200});
    auto* trigger = area->GetNode()->AddComponent<PointerTrigger>();
    std::string pressedName, releasedOver;
    trigger->AddEntry(PointerEvent::Press, [&](PointerData& d) {
        pressedName = d.rawPressed ? d.rawPressed->Name() : "";
    });
    auto up = trigger->AddEntry(PointerEvent::Release, [&](PointerData& d) {
        // Current is the node under the pointer at the release. The drag below ends off the area,
        // where it is null.
        releasedOver = d.Current() ? d.Current()->Name() : "(none)";
    });
    EXPECT_EQ(trigger->EntryCount(PointerEvent::Press), 1u);
    Drag(kCentre, {10, 10}, 3);
    EXPECT_EQ(pressedName, "area");
    EXPECT_EQ(releasedOver, "(none)");
    EXPECT_TRUE(trigger->RemoveEntry(up));
    releasedOver.clear();
    // This tap ends over the area, so a release entry still in place would write "area" again.
    Tap(kCentre);
    EXPECT_EQ(releasedOver, "");
}

TEST_F(PointerEventsTest, AClickCanBeRunOnAChosenHitBelowTheTopOne) {
    // A guide mask over a button passes its taps on to what lies below it.
    Node* btnNode = MakeImage("button", canvas_->GetNode(), {}, {100, 100})->GetNode();
    auto* button = btnNode->AddComponent<Button>();
    int clicks = 0;
    button->Clicked().Add([&] { ++clicks; });
    // Made after the button under the same parent and larger than it, so the mask lies on top and
    // takes the tap.
    Image* mask = MakeImage("centreMask", canvas_->GetNode(), {}, {300, 300});
    auto* trigger = mask->GetNode()->AddComponent<PointerTrigger>();
    std::vector<std::string> tried;
    trigger->AddEntry(PointerEvent::Click, [&](PointerData& d) {
        for (const UiHit& hit : PointerDispatcher::Get().RaycastAll(d.position)) {
            // Running Click on the mask itself would call this same callback again, without end.
            if (hit.GetNode() == mask->GetNode()) continue;
            tried.push_back(hit.GetNode()->Name());
            // A true result means the node had a handler, so the loop stops at the first hit that
            // takes the click and goes on past those that do not.
            if (PointerDispatcher::Execute(hit.GetNode(), PointerEvent::Click, d)) break;
        }
    });
    Tap(kCentre);
    EXPECT_EQ(tried, (std::vector<std::string>{"button"}));
    EXPECT_EQ(clicks, 1);
    // Execute runs on exactly that node; a node without a handler reports false.
    PointerData d;
    EXPECT_FALSE(PointerDispatcher::Execute(canvas_->GetNode(), PointerEvent::Click, d));
    EXPECT_TRUE(PointerDispatcher::Execute(btnNode, PointerEvent::Click, d));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, ButtonsHonourInteractableAndGroupsAndKeepAuthoredListeners) {
    Node* btnNode = MakeImage("button", canvas_->GetNode(), {}, {100, 100})->GetNode();
    auto* button = btnNode->AddComponent<Button>();
    std::vector<std::string> calls;
    // Authored listeners are kept apart from those added with Add: neither ReplaceClickListeners
    // nor RemoveAll drops them.
    button->Clicked().AddAuthored([&] { calls.push_back("authored"); });
    auto id = button->Clicked().Add([&] { calls.push_back("a"); });
    button->Clicked().Add([&] { calls.push_back("b"); });
    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "a", "b"}));

    calls.clear();
    EXPECT_TRUE(button->Clicked().Remove(id));
    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "b"}));

    calls.clear();
    button->ReplaceClickListeners([&] { calls.push_back("c"); });
    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "c"}));

    calls.clear();
    button->Clicked().RemoveAll();
    // The one left is the authored listener, so an empty list of calls at the end means the taps
    // were blocked, not that nobody was listening.
    EXPECT_EQ(button->Clicked().Count(), 1u);
    button->SetInteractable(false);
    Tap(kCentre);
    button->SetInteractable(true);
    // The button is interactable again, so only the group can stop the second tap. It sits on the
    // canvas, which shows that a group acts on the nodes below it.
    canvas_->GetNode()->AddComponent<UiGroup>()->SetInteractable(false);
    Tap(kCentre);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerEventsTest, HandlerFailuresAreLoggedAndTheFrameGoesOn) {
    Image* area = MakeImage("area", canvas_->GetNode(), {}, {200, 200});
    auto* trigger = area->GetNode()->AddComponent<PointerTrigger>();
    int releases = 0;
    // Thrown while the press is being dispatched; the release counted afterwards shows that the
    // rest of the tap still ran.
    trigger->AddEntry(PointerEvent::Press, [](PointerData&) { throw std::runtime_error("boom"); });
    trigger->AddEntry(PointerEvent::Release, [&](PointerData&) { ++releases; });
    Tap(kCentre);
    EXPECT_EQ(releases, 1);
    // log_ is inherited and holds logged messages, unlike log, which lists pointer events.
    EXPECT_TRUE(log_.Contains("boom"));
}

}  // namespace
