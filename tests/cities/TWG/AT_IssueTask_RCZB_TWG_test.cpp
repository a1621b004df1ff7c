/*
 * Plays three linked rooms that share one task slot: a kettle poured to the right or left, five
 * bells struck in order and ten notes picked as a chain. The helpers follow the path of a player,
 * from the door to a room's giver, then the game, then the thanks that open the next room. The
 * task's count goes up with a finished stage while the slot stays open until the notes are done.
 * The winning side of the kettle is kept in the city's record under "Lotus", which later loads
 * read and giving up clears. The steps depend on order: Load, enter, request, play, thank.
 */
#include "cities/TWG/AT_IssueTask_RCZB_TWG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TWG/AT_ClickDoor13_TWG.h"
#include "cities/TWG/TC_Game2_L1_TWG.h"
#include "cities/TWG/TC_Game2_L2_TWG.h"
#include "cities/TWG/TC_Game2_L3_TWG.h"
#include "level/LevelInfoStore.h"
#include "tests/cities/TWG/TWGRoomsFixture.h"

namespace {

// These prefixes end in a slash, so node names can be joined straight to them.
const std::string kKettle = "TC_Game2_L1_TWG/main/";
const std::string kBells = "TC_Game2_L2_TWG/main/";
const std::string kNotes = "TC_Game2_L3_TWG/main/";
const std::string kLast = "BaseGamePanel/main/";

class RoomChainTest : public twgrooms::TWGRoomsTest {
protected:
    // The pointers belong to the scene just loaded. A test that loads twice gets new ones here and
    // must not keep copies of the old ones. Changes to the record have to be made before this
    // call.
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadTWG();
        task_ = Get<AT_IssueTask_RCZB_TWG>("task_13");
        kettle_ = Get<TC_Game2_L1_TWG>("TC_Game2_L1_TWG");
        bells_ = Get<TC_Game2_L2_TWG>("TC_Game2_L2_TWG");
        notes_ = Get<TC_Game2_L3_TWG>("TC_Game2_L3_TWG");
        door_ = Get<AT_ClickDoor13_TWG>("TWG_RoomDoor");
        ASSERT_TRUE(task_ && kettle_ && bells_ && notes_ && door_);
    }
    void EnterKettleRoom() {
        Tap("TWG_RoomDoor");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kKettle + "kettle"));
    }
    void Request(const std::string& giver) {
        Tap(giver);
        StepSeconds(3);
    }
    // Opens the kettle and pours to one side; the verdict comes 3 s later.
    void Pour(bool right) {
        ASSERT_TRUE(PressAt(kKettle + "kettle"));
        StepSeconds(0.6);
        ASSERT_TRUE(PressAt(kKettle + (right ? "right" : "left")));
        StepSeconds(3.2);
    }
    // Returns whether the press landed, which lets a test prove that the bells are shut as well as
    // that they can be struck.
    bool Strike(int n) { return PressAt(kBells + "bells/bell_" + std::to_string(n)); }
    bool Pick(int i) { return PressAt(kNotes + "notes/note_" + std::to_string(i)); }
    // The stage's giver says thanks; 3.5 s later the next room opens.
    void Thanks(const std::string& giver) {
        // The mark needs a moment to appear after the win. The longer wait below leaves 0.2 s
        // beyond the 3.5 s at which the next room opens.
        StepSeconds(0.5);
        ASSERT_TRUE(MarkShown(giver, "QMark"));
        Tap(giver);
        StepSeconds(3.7);
    }
    // A missing list and a stored empty one both come back empty here. Tests that must tell them
    // apart ask LevelInfoStore directly.
    std::vector<std::string> Lotus() {
        return LevelInfoStore::GetList(twgscene::kCityID, "Lotus")
            .value_or(std::vector<std::string>{});
    }
    void WinKettle() {
        Request(kKettle + "giver_13");
        // The draw is overwritten between the request and the pour. With 0 the right side wins,
        // which Pour(true) relies on.
        kettle_->tempInt = 0;
        Pour(true);
    }
    void WinBells() {
        // The bells win in rising order, 0 to 4.
        Request(kBells + "giver_13_1");
        for (int n = 0; n < 5; ++n) ASSERT_TRUE(Strike(n));
    }

    AT_IssueTask_RCZB_TWG* task_ = nullptr;
    TC_Game2_L1_TWG* kettle_ = nullptr;
    TC_Game2_L2_TWG* bells_ = nullptr;
    TC_Game2_L3_TWG* notes_ = nullptr;
    AT_ClickDoor13_TWG* door_ = nullptr;
};

TEST_F(RoomChainTest, ThreeRoomsOnOneSlotEndWithTheSouvenirInTheLastRoom) {
    Load();
    EnterKettleRoom();
    EXPECT_TRUE(ShownAt(kKettle + "giver_13/main/taskIconPos/TMark"));
    WinKettle();
    // The stage ends; the slot keeps running.
    EXPECT_EQ(task_->count, 1);
    // A finished stage disarms its own entry and raises the count, but must not end the task,
    // because two more rooms run on the same slot.
    EXPECT_FALSE(task_->IsTaskOver());
    EXPECT_FALSE(task_->IsArmed(0));
    EXPECT_EQ(Lotus(), std::vector<std::string>{"Right"});
    Thanks(kKettle + "giver_13");
    EXPECT_TRUE(ShownAt(kBells + "bells"));
    EXPECT_FALSE(ShownAt(kKettle + "kettle"));
    EXPECT_TRUE(ShownAt(kBells + "giver_13_1/main/taskIconPos/TMark"));

    WinBells();
    EXPECT_EQ(task_->count, 2);
    Thanks(kBells + "giver_13_1");
    ASSERT_TRUE(ShownAt(kNotes + "title"));
    EXPECT_FALSE(ShownAt(kNotes + "notes")) << "the notes wait for the request";

    Request(kNotes + "giver_13_2");
    ASSERT_TRUE(ShownAt(kNotes + "btn_Skip"));
    // The tenth pick closes the chain, and only then are both the task's own end and the slot's
    // end reported.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Pick(i)) << i;
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(task_->IsTaskOver());
    Thanks(kNotes + "giver_13_2");
    ASSERT_TRUE(ShownAt(kLast + "souvenir_13"));
    Tap(kLast + "souvenir_13");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(13));
}

// The list of pours must not be empty, since the test reads its last element to know the winning
// side.
struct PourCase {
    const char* name;
    int draw;
    std::vector<bool> pours;  // right?, in order; the last one wins
};

class KettleTest : public RoomChainTest, public ::testing::WithParamInterface<PourCase> {};

// Traced for three_right_then_left: draw 3 wants the left side, so the right pour fails, whitens
// the right lotus and leaves the count at 0. After the retry the left pour wins, and the record
// holds "Left" alone.
TEST_P(KettleTest, TheDrawDecidesTheSideAndAWrongPourTurnsItOver) {
    const PourCase& c = GetParam();
    Load();
    EnterKettleRoom();
    Request(kKettle + "giver_13");
    kettle_->tempInt = c.draw;
    for (size_t i = 0; i < c.pours.size(); ++i) {
        Pour(c.pours[i]);
        const bool last = i + 1 == c.pours.size();
        EXPECT_EQ(task_->count, last ? 1 : 0) << "pour " << i;
        if (last) break;
        engine::Image* lotus = c.pours[i] ? kettle_->rightLotus.Get() : kettle_->leftLotus.Get();
        EXPECT_EQ(lotus->GetSprite(), kettle_->whiteSpr);
        // The failure pop-up opens about a second after the verdict, so it cannot be answered
        // earlier.
        StepSeconds(1.1);
        CloseFailureAndAnswer(true);
        EXPECT_EQ(lotus->GetSprite(), kettle_->whiteSpr) << "a retry keeps the white lotus";
    }
    EXPECT_EQ(Lotus(), std::vector<std::string>{c.pours.back() ? "Right" : "Left"});
}

INSTANTIATE_TEST_SUITE_P(Draws, KettleTest,
                         ::testing::Values(PourCase{"two_right", 2, {true}},
                                           PourCase{"three_left", 3, {false}},
                                           PourCase{"three_right_then_left", 3, {true, false}},
                                           PourCase{"two_left_then_right", 2, {false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomChainTest, ASkippedKettleRoomPoursRightAndEndsTheStage) {
    Load();
    EnterKettleRoom();
    EXPECT_FALSE(ShownAt(kKettle + "btn_Skip")) << "no skip offer before the request";
    Request(kKettle + "giver_13");
    ASSERT_TRUE(ShownAt(kKettle + "btn_Skip"));
    // The ad's result is queued before the press, because the press is what asks for it. The draw
    // is not set in this test, so the right side comes from the skip and not from a chosen number.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kKettle + "btn_Skip"));
    StepSeconds(0.6);
    EXPECT_EQ(kettle_->rightLotus->GetSprite(), kettle_->redSpr);
    EXPECT_EQ(Lotus(), std::vector<std::string>{"Right"});
    EXPECT_EQ(task_->count, 1);
    EXPECT_FALSE(ShownAt(kKettle + "btn_Skip"));
}

TEST_F(RoomChainTest, BellsOutOfOrderFailAfterTheFifthStrike) {
    Load();
    EnterKettleRoom();
    WinKettle();
    Thanks(kKettle + "giver_13");
    Request(kBells + "giver_13_1");
    // The fourth strike is already wrong, yet no failure may show until the fifth has been made.
    // The order is judged as a whole.
    for (int n : {0, 1, 2, 4}) ASSERT_TRUE(Strike(n));
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(Strike(3));
    EXPECT_FALSE(Strike(0)) << "the bells are shut after the fifth strike";
    StepSeconds(1.1);
    CloseFailureAndAnswer(true);
    for (int n = 0; n < 5; ++n) ASSERT_TRUE(Strike(n));
    EXPECT_EQ(task_->count, 2);
}

TEST_F(RoomChainTest, GivingUpFailsTheTaskAndClearsOnlyTheLotus) {
    // Grid and flag stand for other data in the same record, and city 5 gets a Lotus of its own.
    // Giving up may touch neither.
    Record() = R"({"Grid":["34"],"flag":"1"})";
    data_->BaseIDGetLevelData(5)->levelInfo = R"({"Lotus":["Left"]})";
    Load();
    EnterKettleRoom();
    WinKettle();
    Thanks(kKettle + "giver_13");
    Request(kBells + "giver_13_1");
    for (int n : {4, 3, 2, 1, 0}) ASSERT_TRUE(Strike(n));
    StepSeconds(1.1);
    CloseFailureAndAnswer(false);
    EXPECT_TRUE(task_->IsTaskOver());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(task_->IsArmed(k));
    // The key stays in the record with the value null, and GetList reports that as no list at all,
    // not as an empty one.
    EXPECT_EQ(LevelInfoStore::GetList(twgscene::kCityID, "Lotus"), std::nullopt);
    EXPECT_NE(Record().find("\"Lotus\":null"), std::string::npos) << Record();
    EXPECT_EQ(
        LevelInfoStore::GetList(twgscene::kCityID, "Grid").value_or(std::vector<std::string>{}),
        std::vector<std::string>{"34"});
    EXPECT_EQ(LevelInfoStore::Get(twgscene::kCityID, "flag"), "1");
    EXPECT_EQ(data_->BaseIDGetLevelData(5)->levelInfo, R"({"Lotus":["Left"]})");
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(kBells + "giver_13_1", "WMark"));
}

TEST_F(RoomChainTest, ANineMatchChainThatBreaksAtTheTenthPickFails) {
    Load();
    EnterKettleRoom();
    WinKettle();
    Thanks(kKettle + "giver_13");
    WinBells();
    Thanks(kBells + "giver_13_1");
    Request(kNotes + "giver_13_2");
    TC_Game2_L3_Note_TWG* tenth = notes_->notes[9].Get();
    // Both fields are changed, so the tenth note no longer fits the chain while the first nine
    // still do. The picks themselves all land, and the failure follows shortly after the last.
    tenth->index = 99;
    tenth->color = "none";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Pick(i)) << i;
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.4);
    EXPECT_TRUE(Failure()->IsOpen());
}

TEST_F(RoomChainTest, TheLastRoomsDoorOpensOnTheFirstTapAndLeadsInOnTheSecond) {
    Load();
    // Setting the index leads the door to the last room without playing the three before it.
    door_->openIndex = AT_ClickDoor13_TWG::kLastRoom;
    Tap("TWG_RoomDoor");
    StepSeconds(0.5);
    EXPECT_TRUE(door_->door->ActiveSelf());
    EXPECT_FALSE(ShownAt(kLast + "title"));
    Tap("TWG_RoomDoor");
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kLast + "title"));
}

TEST_F(RoomChainTest, AClosedRoomIsWhereTheDoorLeadsNext) {
    Load();
    EnterKettleRoom();
    kettle_->CloseWindow();
    StepSeconds(0.5);
    // Closing the kettle room may have moved the index already. It is reset to 0 so that the 2
    // below can only come from closing the bell room.
    door_->openIndex = 0;
    bells_->OpenGameWindow({});
    bells_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_EQ(door_->openIndex, 2);
}

TEST_F(RoomChainTest, AFinishedChainShowsTheStoredLotusAndAnEmptyRecordShowsNone) {
    // With two sides stored only the left lotus shows, so the first entry decides. With an empty
    // list both stay at alpha 0.
    Record() = R"({"Lotus":["Left","Right"]})";
    Load({13});
    EnterKettleRoom();
    EXPECT_FLOAT_EQ(kettle_->leftLotus->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(kettle_->rightLotus->Alpha(), 0.0f);
    kettle_->CloseWindow();
    StepSeconds(0.5);

    Record() = R"({"Lotus":[]})";
    Load({13});
    EnterKettleRoom();
    EXPECT_FLOAT_EQ(kettle_->leftLotus->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(kettle_->rightLotus->Alpha(), 0.0f);
}

}  // namespace
