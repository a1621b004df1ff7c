// The old house: before its clue is found it shows its close button and
// plays nothing; the clue leads to its close-up and back in, where the photo
// wall turns and the apparition brings the hidden giver into view, the close
// button hidden until the figure has arrived.
#include "cities/YCL/TC_Game2_YZ_YCL.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/cities/YCL/YCLHouseFixture.h"

namespace {

using yclhouse::kCloseUp;
using yclhouse::kGiver;
using yclhouse::kHouse;
using yclhouse::kRoom;

// Each test starts from a freshly loaded scene with no finished slots and moves only by taps and
// stepped time. The walking helpers inherited from the house fixture assert what they expect to
// see on the way. A fatal assertion inside such a helper returns from the helper alone, so the
// test body still runs on.
class YCLHousePanelTest : public yclhouse::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // Load is called with no arguments, so the finished list is empty. If its assertion on the
        // four components fails, GoogleTest skips the test body, and the pointers are not used
        // there while null.
        Load();
    }
    static bool CloseShown() { return ShownAt(kHouse + "btn_Close"); }
    // The two lists are tested differently on purpose. A turned picture must be active together
    // with all its parents, so a closed house cannot pass for a turned wall. An unturned picture
    // must be off by its own flag, since a hidden parent alone would prove nothing.
    bool WallTurned() const {
        for (const auto& h : house_->canvasYes)
            if (!h->GetNode()->ActiveInHierarchy()) return false;
        for (const auto& h : house_->canvasNo)
            if (h->GetNode()->ActiveSelf()) return false;
        return ShownAt(kRoom + "photo");
    }
};

TEST_F(YCLHousePanelTest, BeforeTheClueTheHouseCanBeLeftAndNoApparitionPlays) {
    EXPECT_FALSE(ShownAt("YCL_LaoZhaiDoorOpen"));
    EXPECT_FALSE(ShownAt(kGiver)) << "the giver is hidden from the start";
    EnterHouse();
    EXPECT_FALSE(ShownAt("YCL_LaoZhaiDoor")) << "the door stands open";
    StepSeconds(0.1);
    EXPECT_TRUE(CloseShown()) << "shown once the house has popped in";
    EXPECT_FALSE(WallTurned());
    // Seven seconds outlast the whole apparition, which in the next test has brought the giver by
    // about 6.6 s after the opening. Absence here therefore means it was not started, not that it
    // is late.
    StepSeconds(7);
    EXPECT_FALSE(ShownAt(kRoom + "figure"));
    EXPECT_FALSE(ShownAt(kGiver));

    ASSERT_TRUE(PressAt(kHouse + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kHouse));
    // The door was left open, so the way back in is one tap on the open door and not EnterHouse,
    // which asserts the shut door first.
    Tap("YCL_LaoZhaiDoorOpen");
    StepSeconds(0.5);
    EXPECT_TRUE(CloseShown());
    StepSeconds(7);
    EXPECT_FALSE(ShownAt(kGiver));
}

TEST_F(YCLHousePanelTest, AfterTheClueTheCloseButtonWaitsForTheFigureAndTheGiverAppears) {
    EnterHouse();
    FindClue();
    EXPECT_TRUE(house_->ApparitionPending());
    EXPECT_TRUE(ShownAt(kCloseUp + "photo"));
    LeaveCloseUp();
    EXPECT_TRUE(WallTurned());
    EXPECT_FALSE(CloseShown()) << "hidden from the pop-in on";

    // LeaveCloseUp has already stepped 1.15 s since the close button was pressed, so these 4 s end
    // just before the figure is due. The half second after them must bring it.
    StepSeconds(4);  // 5 s after the opening
    EXPECT_FALSE(ShownAt(kRoom + "figure"));
    EXPECT_FALSE(CloseShown());
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kRoom + "figure"));
    EXPECT_FALSE(house_->ApparitionPending());
    EXPECT_FALSE(CloseShown()) << "hidden while the figure moves";
    EXPECT_FALSE(ShownAt(kGiver));
    // The move has to end within this step. The figure must then have faded to zero, reached its
    // final scale and come to rest at the trigger element's local position.
    StepSeconds(1.1);
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(BoxOn(kGiver)) << "the giver appears and takes taps";
    engine::Node* figure = At(kRoom + "figure");
    EXPECT_FLOAT_EQ(house_->bgPerson->Alpha(), 0.0f);
    EXPECT_NEAR(figure->LocalScale().x, TC_Game2_YZ_YCL::kFigureScale, 1e-4);
    const engine::Vec3 at = task_->triggerEle->GetNode()->LocalPosition();
    EXPECT_NEAR(figure->LocalPosition().x, at.x, 1e-3);
    EXPECT_NEAR(figure->LocalPosition().y, at.y, 1e-3);
    EXPECT_FALSE(task_->isTaskTrigger) << "the giver waits for a tap";

    ASSERT_TRUE(PressAt(kHouse + "btn_Close"));
    StepSeconds(0.5);
    // A second run would hide the close button again from the pop-in on, so seeing it right after
    // re-entry shows that nothing replays.
    Tap("YCL_LaoZhaiDoorOpen");
    StepSeconds(0.5);
    EXPECT_TRUE(CloseShown()) << "the apparition plays once";
    EXPECT_TRUE(ShownAt(kGiver));
}

TEST_F(YCLHousePanelTest, TheFoundClueTakesNoMoreTaps) {
    EnterHouse();
    FindClue();
    LeaveCloseUp();
    ASSERT_TRUE(StepUntil([] { return BoxOn(kGiver); }, 8));
    Tap(kRoom + "yz_clue");
    // This is the same wait in which FindClue sees the close-up arrive, so a tap that still worked
    // would show here.
    StepSeconds(1.2);
    EXPECT_FALSE(ShownAt(kCloseUp)) << "the found clue takes no more taps";
    EXPECT_TRUE(ShownAt(kHouse));
}

}  // namespace
