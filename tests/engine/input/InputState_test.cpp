/*
 * Feeds touches, mouse, keys, wheel and text into InputState and checks what each stepped frame
 * shows. The numbers a script gives its fingers are not the ids that come out: those start at 0
 * and are used again once free. Presses, releases, scrolling and typed text last one frame, while
 * held buttons and keys last until their release. Some checks read through Input, which has to
 * agree with InputState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class InputStateTest : public qvtest::EngineTest {
protected:
    InputState& State() { return InputState::Get(); }
    // The frame's touches as "id:phase" in list order.
    std::vector<std::string> Touches() {
        // Looked up by the enum's integer value; a phase inserted there needs its name at the same
        // place here.
        static const char* kPhase[] = {"began", "moved", "still", "ended", "cancelled"};
        std::vector<std::string> out;
        for (const Touch& t : State().Touches())
            out.push_back(std::to_string(t.fingerId) + ":" + kPhase[static_cast<int>(t.phase)]);
        return out;
    }
    using List = std::vector<std::string>;
    ScriptedInput script_{InputState::Get()};
};

TEST_F(InputStateTest, FingerIdsAndOrderStayStableAcrossFramesWithPhases) {
    script_.Press(7, {100, 100});
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:began"}));
    script_.Press(8, {300, 300});
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:still", "1:began"}));
    script_.Move(7, {110, 90});
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:moved", "1:still"}));
    // Movement since the previous frame: 110 - 100 = 10 and 90 - 100 = -10.
    EXPECT_EQ(State().GetTouch(0).deltaPosition, (Vec2{10, -10}));
    EXPECT_EQ(State().GetTouch(0).startPosition, (Vec2{100, 100}));
    script_.Release(7);
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:ended", "1:still"}));
    // A release carries no position, so the ended touch keeps the last one it had.
    EXPECT_EQ(State().GetTouch(0).position, (Vec2{110, 90}));
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"1:still"}));
    // A new finger takes the free id 0 but comes after the finger still down.
    script_.Press(9, {500, 500});
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"1:still", "0:began"}));
    script_.Cancel(8);
    script_.Move(9, {500, 520});
    script_.Move(9, {500, 540});  // moves within a frame add up
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"1:cancelled", "0:moved"}));
    // From 500 to 520 to 540 within one frame makes a y delta of 40, not the 20 of the last move.
    EXPECT_EQ(State().FindTouch(0)->deltaPosition, (Vec2{0, 40}));
    EXPECT_EQ(State().TouchCount(), 2);
    EXPECT_EQ(Input::TouchCount(), 2);
    // GetTouch takes an index into the list, FindTouch a finger id. Here index 1 holds id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputStateTest, APressAndReleaseBetweenTwoFramesSpanTwoFrames) {
    script_.Press(1, {50, 60});
    script_.Release(1);
    script_.Press(1, {70, 80});  // a second tap queued behind the first
    // All three events are queued already, but a finger changes phase once per frame. They come
    // out as began, ended and began over three frames, so a quick tap is not lost.
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:began"}));
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:ended"}));
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:began"}));
    EXPECT_EQ(State().GetTouch(0).position, (Vec2{70, 80}));

    // Mouse buttons follow the same rule: pressed and held show in the first frame, and the
    // release waits for the second.
    State().FeedMouseButton(0, true);
    State().FeedMouseButton(0, false);
    StepFrames(1);
    EXPECT_TRUE(State().MousePressed(0) && State().MouseHeld(0));
    StepFrames(1);
    EXPECT_TRUE(State().MouseReleased(0));
    EXPECT_FALSE(State().MouseHeld(0));
    StepFrames(1);
    EXPECT_FALSE(State().MouseReleased(0));
}

TEST_F(InputStateTest, WithMultiTouchOffOnlyTheFirstFingerIsSeen) {
    State().SetMultiTouchEnabled(false);
    script_.Press(1, {10, 10});
    script_.Press(2, {20, 20});
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:began"}));
    // Events for the ignored finger must neither add a touch nor disturb the first one.
    script_.Release(2);
    script_.Move(2, {30, 30});
    StepFrames(1);
    EXPECT_EQ(Touches(), (List{"0:still"}));
    script_.Release(1);
    // The first of these frames still lists the touch as ended; the second removes it.
    StepFrames(2);
    EXPECT_EQ(State().TouchCount(), 0);
}

TEST_F(InputStateTest, MouseKeysWheelAndTextLastOneFrame) {
    script_.MouseMove({5, 6});
    script_.MouseDown(1);
    script_.Scroll({0, 1});
    script_.Scroll({0, 2});
    script_.KeyDown(Key::LeftCtrl);
    script_.KeyDown(Key::KeypadPlus);
    // The second character takes several bytes in UTF-8, so this also shows that text arrives
    // whole.
    script_.Type("a中");
    StepFrames(1);
    EXPECT_EQ(Input::MousePosition(), (Vec2{5, 6}));
    EXPECT_TRUE(Input::MousePressed(1));
    EXPECT_FALSE(Input::MouseHeld(0));
    // Scrolling within a frame adds up: 1 + 2 = 3.
    EXPECT_EQ(Input::ScrollDelta(), (Vec2{0, 3}));
    EXPECT_TRUE(Input::KeyPressed(Key::LeftCtrl) && Input::KeyHeld(Key::KeypadPlus));
    EXPECT_EQ(State().TypedText(), "a中");

    script_.KeyUp(Key::KeypadPlus);
    script_.MouseMove({8, 10});
    StepFrames(1);
    EXPECT_FALSE(Input::KeyPressed(Key::LeftCtrl));
    EXPECT_TRUE(Input::KeyHeld(Key::LeftCtrl));
    EXPECT_TRUE(Input::KeyReleased(Key::KeypadPlus));
    EXPECT_TRUE(Input::MouseHeld(1));
    // The mouse went from (5, 6) to (8, 10), which makes (3, 4).
    EXPECT_EQ(State().MouseDelta(), (Vec2{3, 4}));
    EXPECT_EQ(Input::ScrollDelta(), (Vec2{0, 0}));
    EXPECT_EQ(State().TypedText(), "");
}

TEST_F(InputStateTest, KeyNamesAndScriptMistakesAreSafe) {
    // The round trip needs a distinct name for each key and key values that run from 0 to
    // kKeyCount - 1 without gaps.
    for (int i = 0; i < kKeyCount; ++i) {
        Key k = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(k)), k);
    }
    EXPECT_EQ(KeyFromName("escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("2"), Key::Digit2);
    EXPECT_FALSE(KeyFromName("F13").has_value());

    // Finger 4 was not pressed, so the release and the move must leave no touch behind and show up
    // in the log.
    script_.Release(4);
    script_.Move(4, {1, 1});
    StepFrames(1);
    EXPECT_EQ(State().TouchCount(), 0);
    // An index past the end of the list gives a touch with id -1, which a caller can test for.
    EXPECT_EQ(State().GetTouch(3).fingerId, -1);
    EXPECT_TRUE(log_.Contains("not down"));
    EXPECT_TRUE(log_.Contains("out of range"));
}

}  // namespace
