/*
 * Checks the finger list that InputState makes from touches and the mouse: ended touches are left
 * out, the rest keep their order, and a held mouse button stands in for a finger while nothing
 * touches. ScriptedInput supplies the input and a stepped frame takes it in, so the checks follow
 * a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class InputFingersTest : public qvtest::EngineTest {
protected:
    InputState& State() { return InputState::Get(); }
    // The frame's fingers as "id:phase@x,y".
    std::vector<std::string> Fingers() {
        // Indexed by the integer value of the phase, so the names must stay in the order of the
        // enum.
        static const char* kPhase[] = {"began", "moved", "still", "ended", "cancelled"};
        std::vector<std::string> out;
        for (const Touch& t : State().Fingers())
            out.push_back(std::to_string(t.fingerId) + ":" + kPhase[static_cast<int>(t.phase)] +
                          "@" + std::to_string(static_cast<int>(t.position.x)) + "," +
                          std::to_string(static_cast<int>(t.position.y)));
        return out;
    }
    using List = std::vector<std::string>;
    ScriptedInput script_{InputState::Get()};
};

TEST_F(InputFingersTest, FingersLeaveOutEndedTouchesAndKeepTheirOrder) {
    script_.Press(4, {10, 10});
    script_.Press(5, {20, 20});
    StepFrames(1);
    script_.Release(4);
    script_.Move(5, {30, 20});
    StepFrames(1);
    EXPECT_EQ(State().TouchCount(), 2) << "the touches still list the ended one";
    // Ids go by order of pressing: 4 became 0 and 5 became 1. The remaining finger keeps its 1
    // after 0 has ended.
    EXPECT_EQ(Fingers(), (List{"1:moved@30,20"}));
    StepFrames(1);
    EXPECT_EQ(Fingers(), (List{"1:still@30,20"}));
}

TEST_F(InputFingersTest, TheHeldMouseIsOneFingerWhileNoFingerTouches) {
    script_.MouseMove({100, 200});
    StepFrames(1);
    EXPECT_TRUE(Fingers().empty()) << "a mouse that is only moved is no finger";
    script_.MouseDown();
    StepFrames(1);
    EXPECT_EQ(Fingers(), (List{"0:began@100,200"}));
    script_.MouseMove({110, 200});
    StepFrames(1);
    EXPECT_EQ(Fingers(), (List{"0:moved@110,200"}));
    // The delta covers this frame, 110 - 100 = 10, while the start position stays where the button
    // went down.
    EXPECT_EQ(State().Fingers()[0].deltaPosition, Vec2(10, 0));
    EXPECT_EQ(State().Fingers()[0].startPosition, Vec2(100, 200));

    // A real finger takes over; the press does not come back when it lifts.
    script_.Press(1, {500, 500});
    StepFrames(1);
    EXPECT_EQ(Fingers(), (List{"0:began@500,500"}));
    script_.Release(1);
    StepFrames(2);
    EXPECT_TRUE(Fingers().empty());
    script_.MouseUp();
    StepFrames(1);
    script_.MouseDown();
    script_.MouseUp();  // a click between two frames is still one finger frame
    StepFrames(1);
    // The finger appears at the last mouse position, not at 500,500 where the touch was.
    EXPECT_EQ(Fingers(), (List{"0:began@110,200"}));
    StepFrames(1);
    EXPECT_TRUE(Fingers().empty());

    State().SetMouseAsFinger(false);
    script_.MouseDown();
    StepFrames(1);
    EXPECT_TRUE(Fingers().empty());
}

TEST_F(InputFingersTest, TheScrollWheelAxisIsATenthAStep) {
    script_.Scroll({0, 2});
    StepFrames(1);
    // Two wheel steps at a tenth each make 0.2; the next frame is back at 0.
    EXPECT_FLOAT_EQ(State().Axis("Mouse ScrollWheel"), 0.2f);
    StepFrames(1);
    EXPECT_EQ(State().Axis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(State().Axis("Joystick"), 0);
    // Asked a second time to show that an unknown axis is reported once, not at each read.
    EXPECT_EQ(State().Axis("Joystick"), 0);
    EXPECT_EQ(log_.Count("input axis \"Joystick\" is not known"), 1u);
}

}  // namespace
