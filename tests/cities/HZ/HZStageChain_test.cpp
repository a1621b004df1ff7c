// The stage chain up the pagoda: the fifth floor's start is never solved
// and its check wants every figure on its own place; then the five floors
// of the shipped scene played by taps, and a chain finished on an earlier
// visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/HZ/AT_TaskBase_SCBGL_HZ.h"
#include "cities/HZ/AT_TriggerElement_SCBGL_HZ.h"
#include "cities/HZ/TCSup_Game4_3_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_1_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_2_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_2_SecondTc_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_3_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_4_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_4_SecondTc_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_5_SCBGL_HZ.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ChatElement.h"
#include "tests/cities/HZ/HZSceneFixture.h"

namespace {

using Places = TC_Game4_5_SCBGL_HZ::Places;

TEST(HZStageFive, TheShuffleKeepsEveryPlaceAndNeverStartsSolved) {
    // Five places have 120 orders, so a plain even shuffle would hand back the solved one about
    // once in 120 draws; two hundred seeds, each shuffling afresh from the solved order, make such
    // a result likely to show. The sorted copy proves that no place is lost or doubled.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomGenerator rng;
        rng.Seed(seed);
        Places places = {0, 1, 2, 3, 4};
        TC_Game4_5_SCBGL_HZ::Shuffle(places, rng);
        EXPECT_FALSE(TC_Game4_5_SCBGL_HZ::Solved(places)) << seed;
        Places sorted = places;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (Places{0, 1, 2, 3, 4})) << seed;
    }
}

TEST(HZStageFive, OnlyEveryFigureOnItsOwnPlaceIsSolved) {
    EXPECT_TRUE(TC_Game4_5_SCBGL_HZ::Solved({0, 1, 2, 3, 4}));
    EXPECT_FALSE(TC_Game4_5_SCBGL_HZ::Solved({1, 0, 2, 3, 4})) << "a swap undoes it";
    EXPECT_FALSE(TC_Game4_5_SCBGL_HZ::Solved({4, 3, 2, 1, 0}));
}

}  // namespace

// ---- the floors in the shipped scene, by taps ------------------------------------------------

namespace {

using namespace hzscene;

// The chain's state is checked through the task at slot 6: its tcIndex moves on as a floor's
// stairs are taken, from 5 with the second floor open to 8 with the fifth.
class HZChainTest : public HZSceneTest {
protected:
    void SetUp() override {
        HZSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_TaskBase_SCBGL_HZ>(6);
        ASSERT_TRUE(task_);
    }
    // The floor `gameID` opened as its stairs open it.
    void Open(int gameID) {
        // The id is the floor number plus three: 5 opens the second floor, 8 the fifth. This goes
        // straight to the panel, without playing the floors below it.
        LevelSceneMananger::Instance()->Click_OpenGamePanel(gameID);
        StepSeconds(0.6);
    }
    // The monk has to be tapped first, since the snake can't be caught until he has asked. A
    // failed ASSERT returns from this helper alone, so the caller checks isCaught itself.
    void CatchTheSnake() {
        ASSERT_TRUE(TapOn(kFloor1 + "monk_6"));
        StepSeconds(0.3);
        ASSERT_TRUE(TapOn(kFloor1 + "path/snake_6"));
        StepSeconds(0.5);
    }
    void Lamp(int k) {
        TapScreen(kFloor2 + "second/main/lamp_" + std::to_string(k));
        StepSeconds(0.45);
    }
    void Lamps(const std::vector<int>& row) {
        for (int k : row) Lamp(k);
    }
    TC_Game4_2_SecondTc_SCBGL_HZ* LampWindow() {
        return Get<TC_Game4_2_SecondTc_SCBGL_HZ>(kFloor2 + "second");
    }

    AT_TaskBase_SCBGL_HZ* task_ = nullptr;
};

TEST_F(HZChainTest, TheSnakeIsCaughtOnlyOnceTheMonkAskedAndThePagodaReopensTheFloorReached) {
    auto* floor1 = PanelOf<TC_Game4_1_SCBGL_HZ>("TC_Game4_1_SCBGL_HZ");
    ASSERT_TRUE(floor1);
    Tap("pagoda_6");
    StepSeconds(0.8);
    ASSERT_TRUE(floor1->IsOpen());
    ASSERT_TRUE(ShownAt(kFloor1 + "path/snake_6"));
    TapOn(kFloor1 + "path/snake_6");
    StepSeconds(0.3);
    EXPECT_FALSE(floor1->isCaught) << "not before the monk has asked";
    CatchTheSnake();
    EXPECT_TRUE(floor1->isCaught);
    EXPECT_FALSE(ShownAt(kFloor1 + "path/snake_6"));
    EXPECT_TRUE(ShownAt(kFloor1 + "finial"));
    EXPECT_EQ(Get<AT_TriggerElement_SCBGL_HZ>(kFloor1 + "monk_6")->chatStr,
              Text(TC_Game4_1_SCBGL_HZ::kCaughtLine));
    ASSERT_TRUE(PressAt(kFloor1 + "stairs"));
    StepSeconds(0.9);
    EXPECT_FALSE(floor1->IsOpen());
    EXPECT_EQ(task_->tcIndex, 5);
    auto* floor2 = PanelOf<TC_Game4_2_SCBGL_HZ>("TC_Game4_2_SCBGL_HZ");
    ASSERT_TRUE(floor2->IsOpen());
    ASSERT_TRUE(PressAt(kFloor2 + "btn_Close"));
    StepSeconds(0.5);
    // Closing a floor halfway must not lose the progress: tcIndex reached 5 above, so the pagoda
    // goes to the second floor and not back to the first.
    Tap("pagoda_6");
    StepSeconds(0.8);
    EXPECT_TRUE(floor2->IsOpen()) << "the pagoda opens the floor reached";
    EXPECT_FALSE(floor1->IsOpen());
}

TEST_F(HZChainTest, TheLampsWantTheirRowAWrongRowClosesTheWindowWithAToastAndEmpties) {
    Open(5);
    TC_Game4_2_SecondTc_SCBGL_HZ* window = LampWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(PressAt(kFloor2 + "sign"));
    StepSeconds(0.4);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_FALSE(ShownAt(kFloor2 + "btn_Close")) << "the window is closed first";
    // The wanted row is 1, 0, 2, 1, 1, 2. This one differs in the sixth lamp alone, so it shows
    // that the last lamp is compared too and that the verdict falls when the row is full.
    Lamps({1, 0, 2, 1, 1, 0});
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(window->checkResult.empty());
    EXPECT_TRUE(
        StepUntil([&] { return Toast() == Text(TC_Game4_2_SecondTc_SCBGL_HZ::kWrongToast); }, 2));
    EXPECT_EQ(window->slots[5]->GetSprite(), window->sprite_Start);
    EXPECT_TRUE(ShownAt(kFloor2 + "btn_Close"));
    StepSeconds(3);  // the toast holds the screen's taps while it shows

    ASSERT_TRUE(PressAt(kFloor2 + "sign"));
    StepSeconds(0.4);
    ASSERT_TRUE(PressAt(kFloor2 + "second/main/reset"));
    EXPECT_TRUE(window->checkResult.empty()) << "an empty row stays empty";
    // Three lamps are fewer than the six of a full row, so no verdict falls and the reset finds
    // something to clear.
    Lamps({2, 2, 2});
    ASSERT_TRUE(PressAt(kFloor2 + "second/main/reset"));
    EXPECT_TRUE(window->checkResult.empty());
    EXPECT_EQ(window->slots[0]->GetSprite(), window->sprite_Start);
    // After a reset the next lamp goes into slot 0 again. This lamp and the five below it complete
    // the wanted row, 1, 0, 2, 1, 1, 2.
    Lamp(1);
    EXPECT_EQ(window->slots[0]->GetSprite(), window->spriteColor[1]);
    EXPECT_EQ(window->slots[1]->GetSprite(), window->sprite_Start);
    Lamps({0, 2, 1, 1, 2});
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(ShownAt(kFloor2 + "door"));
    EXPECT_TRUE(ShownAt(kFloor2 + "arrow"));
    EXPECT_FALSE(PressAt(kFloor2 + "sign")) << "the sign no longer opens the window";
    ASSERT_TRUE(PressAt(kFloor2 + "stairs"));
    // No time passes between the two presses, so the stairs must refuse the second at once and not
    // just after the panel has closed.
    EXPECT_FALSE(PressAt(kFloor2 + "stairs")) << "the stairs work once";
    StepSeconds(0.9);
    EXPECT_EQ(task_->tcIndex, 6);
    EXPECT_TRUE(PanelOf<TC_Game4_3_SCBGL_HZ>("TC_Game4_3_SCBGL_HZ")->IsOpen());
}

TEST_F(HZChainTest, TheCrystalsGoOutLastFirstAndComeBackToGoOutInTheReverseOfTheirReturn) {
    Open(6);
    auto* floor3 = PanelOf<TC_Game4_3_SCBGL_HZ>("TC_Game4_3_SCBGL_HZ");
    ASSERT_TRUE(floor3);
    auto line = [&](int crystal) {
        return Get<TCSup_Game4_3_SCBGL_HZ>(kFloor3 + "board/crystal_" + std::to_string(crystal))
            ->index;
    };
    auto recall = [&](int crystal) {
        EXPECT_TRUE(PressAt(kFloor3 + "board/crystal_" + std::to_string(crystal))) << crystal;
        StepSeconds(0.2);
    };
    EXPECT_FALSE(PressAt(kFloor3 + "board/crystal_0")) << "nothing to call back yet";
    ASSERT_TRUE(TapScreen(kFloor3 + "board/btn_Launch"));
    // Two seconds into a launch a crystal still refuses to be called back; at 4.2 seconds all four
    // have their lines.
    StepSeconds(2.0);
    EXPECT_FALSE(PressAt(kFloor3 + "board/crystal_3")) << "not while they fly";
    StepSeconds(2.2);
    EXPECT_EQ((std::vector<int>{line(0), line(1), line(2), line(3)}),
              (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FALSE(Success()->IsOpen()) << "a wrong launch shows nothing";
    // Wanted: yellow (1), green (3), red (0), blue (2) on lines 0 to 3.
    for (int crystal : {2, 0, 3}) recall(crystal);
    // The last crystal back is the first out, so calling back 2, 0, 3 and then 1 launches 1, 3, 0,
    // 2, the wanted order. This pause is longer than the one after the fourth recall, yet the
    // button is still off, because it waits for the crystals and not just for time.
    StepSeconds(1.5);
    EXPECT_FALSE(floor3->bigButtonImg->RaycastTarget()) << "one crystal is still out";
    recall(1);
    // With the 0.2 seconds inside recall, the two checks fall 0.8 and 1.2 seconds after the last
    // press: the button must come back between them.
    StepSeconds(0.6);
    EXPECT_FALSE(floor3->bigButtonImg->RaycastTarget());
    StepSeconds(0.4);
    EXPECT_TRUE(floor3->bigButtonImg->RaycastTarget());
    ASSERT_TRUE(TapScreen(kFloor3 + "board/btn_Launch"));
    StepSeconds(4.2);
    EXPECT_EQ((std::vector<int>{line(1), line(3), line(0), line(2)}),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    ASSERT_TRUE(PressAt(kFloor3 + "board/stairs"));
    StepSeconds(0.9);
    EXPECT_EQ(task_->tcIndex, 7);
}

TEST_F(HZChainTest, TheDifferencesStayFoundOverAClosingAndTheFourthShowsTheStairs) {
    Open(7);
    auto* floor4 = PanelOf<TC_Game4_4_SCBGL_HZ>("TC_Game4_4_SCBGL_HZ");
    auto* window = Get<TC_Game4_4_SecondTc_SCBGL_HZ>(kFloor4 + "second");
    ASSERT_TRUE(floor4 && window);
    // The number k picks the picture by its parity, so diff(2, 3) taps diff_2_3 in picture_1. With
    // k at 0 and 1 the taps go to the same difference in the two pictures.
    auto diff = [&](int d, int k) {
        TapScreen(kFloor4 + "second/main/picture_" + std::to_string(k % 2) + "/diff_" +
                  std::to_string(d) + "_" + std::to_string(k));
        StepSeconds(0.4);
    };
    ASSERT_TRUE(TapOn(kFloor4 + "lady_6"));
    StepSeconds(0.5);
    EXPECT_FALSE(window->IsOpen()) << "the figures only talk before the scholar asks";
    StepSeconds(3);
    ASSERT_TRUE(TapOn(kFloor4 + "scholar_6"));
    StepSeconds(0.5);
    ASSERT_TRUE(TapOn(kFloor4 + "lady_6"));
    StepSeconds(0.5);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_FALSE(BoxOn(kFloor4 + "maid_6"));
    diff(0, 0);
    EXPECT_EQ(window->progress, 1);
    EXPECT_FLOAT_EQ(window->guangxiao[1]->FillAmount(), 1.0f);
    diff(0, 1);
    EXPECT_EQ(window->progress, 1) << "a found difference takes no more taps";
    diff(2, 3);
    EXPECT_EQ(window->progress, 2);
    ASSERT_TRUE(PressAt(kFloor4 + "second/main/btn_Close"));
    StepSeconds(0.5);

    EXPECT_TRUE(BoxOn(kFloor4 + "maid_6"));
    // The window is reopened through the other figure, so the progress must belong to the window
    // and not to whoever opened it.
    ASSERT_TRUE(TapOn(kFloor4 + "maid_6"));
    StepSeconds(0.5);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(window->progress, 2);
    diff(1, 1);
    diff(3, 0);
    StepSeconds(0.4);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(ShownAt(kFloor4 + "stairs"));
    EXPECT_FALSE(ShownAt(kFloor4 + "maid_6"));
    EXPECT_EQ(Get<ChatElement>(kFloor4 + "lady_6")->chatStr,
              Text(TC_Game4_4_SCBGL_HZ::kFigureLine));
    EXPECT_EQ(Get<AT_TriggerElement_SCBGL_HZ>(kFloor4 + "scholar_6")->chatStr,
              Text(TC_Game4_4_SCBGL_HZ::kFoundLine));
    ASSERT_TRUE(PressAt(kFloor4 + "stairs"));
    StepSeconds(0.9);
    EXPECT_EQ(task_->tcIndex, 8);
}

TEST_F(HZChainTest, TheFiguresSwappedOntoTheirNamesShowTheSouvenirInThePlace) {
    Open(8);
    auto* floor5 = PanelOf<TC_Game4_5_SCBGL_HZ>("TC_Game4_5_SCBGL_HZ");
    ASSERT_TRUE(floor5);
    ASSERT_FALSE(TC_Game4_5_SCBGL_HZ::Solved(floor5->checkArray));
    auto figure = [&](int k) {
        TapScreen(kFloor5 + "figures/figure_" + std::to_string(k));
        StepSeconds(0.1);
    };
    for (int i = 0; i < 5; ++i) {
        if (floor5->checkArray[static_cast<size_t>(i)] == i) continue;
        // Entries before i already hold their own number, so i lies further right and the search
        // needs no end test; that rests on checkArray holding 0 to 4 once each. From {2, 0, 1, 3,
        // 4}, i = 0 swaps with j = 1 to give {0, 2, 1, 3, 4}, then i = 1 with j = 2 solves it and
        // the rest is skipped.
        int j = i + 1;
        while (floor5->checkArray[static_cast<size_t>(j)] != i) ++j;
        figure(i);
        figure(j);
        StepSeconds(0.3);
        EXPECT_EQ(floor5->checkArray[static_cast<size_t>(i)], i);
    }
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(floor5->IsOpen()) << "the win leaves the panel open";
    ASSERT_TRUE(PressAt(kFloor5 + "btn_Close"));
    StepSeconds(0.5);
    ASSERT_TRUE(TakeSouvenir(*task_));
    StepSeconds(1);
    EXPECT_TRUE(Taken(6));
}

TEST_F(HZChainTest, AFinishedChainOpensTheFirstFloorInItsFinishedLook) {
    // This second visit starts with slot 6 already finished, and the panel is looked up only after
    // it. The pagoda then shows the first floor and not the fifth.
    Visit({6});
    Tap("pagoda_6");
    StepSeconds(1);
    auto* floor1 = PanelOf<TC_Game4_1_SCBGL_HZ>("TC_Game4_1_SCBGL_HZ");
    ASSERT_TRUE(floor1->IsOpen());
    EXPECT_FALSE(floor1->isCanStart);
    EXPECT_TRUE(ShownAt(kFloor1 + "finial"));
    EXPECT_FALSE(ShownAt(kFloor1 + "path/snake_6"));
    EXPECT_FALSE(ShownAt(kFloor1 + "stairs"));
    EXPECT_FALSE(ShownAt(kFloor1 + "monk_6/main/taskIconPos/TMark"));
}

}  // namespace
