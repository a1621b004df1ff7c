/*
 * Plays the merge board by taps, from opening it at the table to taking its souvenir. A first tap
 * selects a piece; a second on an equal neighbour hides the first and raises the tapped one by a
 * type, while other second taps move or drop the selection. The board ends in a win, a dead end
 * with a retry or a give-up, or a watched ad, and the tests check that board, task and pop-ups
 * agree on it. The rig's Load has to come before its other helpers, since it loads the scene and
 * looks up the board they use.
 */
#include "cities/HGSPB/TC_Game0_XiangShui_HGSPB.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cities/HGSPB/AT_BaseTask_XS_HGSPB.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace {

const std::string kPanel = "TC_Game0_XiangShui_HGSPB/main/";
using Merges = std::vector<std::pair<int, int>>;

// The fifteen merges of a win (the content's tap guide plays the same).
const Merges kWin = {{0, 4}, {1, 5}, {2, 6}, {12, 7},  {3, 8}, {13, 9}, {14, 10}, {15, 11},
                     {4, 5}, {7, 6}, {8, 9}, {11, 10}, {6, 5}, {9, 10}, {5, 10}};
// Six merges to a dead end with equal pieces left, none of them neighbours.
const Merges kDeadEnd = {{0, 1}, {2, 6}, {3, 4}, {7, 12}, {9, 10}, {14, 15}};

class HGSPBMergeRig : public hgspbscene::HGSPBSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadHGSPB();
        task_ = Get<AT_BaseTask_XS_HGSPB>("task_2");
        board_ = Get<TC_Game0_XiangShui_HGSPB>("TC_Game0_XiangShui_HGSPB");
        ASSERT_TRUE(task_ && board_);
    }
    // Judges by piece 0, so it is false both when the panel stays shut and when the panel opens on
    // a board where piece 0 has been merged away.
    bool Open() {
        Tap("HGSPB_XiangShuiTai");
        StepSeconds(0.4);
        return ShownAt(kPanel + "board/piece_0");
    }
    bool Press(int i) { return PressAt(kPanel + "board/piece_" + std::to_string(i)); }
    // The first piece of a pair is selected and then merged into the second, so {0, 4} hides 0 and
    // leaves 4 one type higher. The board must have nothing selected when a pair starts.
    void Play(const Merges& merges) {
        for (auto [a, b] : merges) {
            Press(a);
            Press(b);
        }
    }
    int Type(int i) { return board_->Piece(i)->PicType(); }
    float Scale(int i) { return board_->Piece(i)->GetNode()->LocalScale().x; }
    bool SkipShown() { return ShownAt(kPanel + "btn_Skip"); }

    AT_BaseTask_XS_HGSPB* task_ = nullptr;
    TC_Game0_XiangShui_HGSPB* board_ = nullptr;
};

struct TapCase {
    const char* name;
    std::vector<int> taps;
    int selected;
    std::map<int, int> types;  // piece -> type, -1 hidden
    bool deadEnd;
};

class HGSPBMergeTaps : public HGSPBMergeRig, public ::testing::WithParamInterface<TapCase> {};

TEST_P(HGSPBMergeTaps, TapsSelectMergeOrReachADeadEnd) {
    const TapCase& c = GetParam();
    Load();
    ASSERT_TRUE(Open());
    // The result of a press is not checked, because one case taps a piece that is already hidden.
    for (int i : c.taps) Press(i);
    EXPECT_EQ(board_->selectIdx, c.selected);
    for (int i = 0; i < TC_Game0_XiangShui_HGSPB::kPieces; ++i)
        EXPECT_FLOAT_EQ(Scale(i), i == c.selected ? 0.8f : 0.6f) << "piece " << i;
    for (auto [i, type] : c.types) {
        EXPECT_EQ(board_->PieceShown(i), type >= 0) << "piece " << i;
        if (type >= 0) {
            EXPECT_EQ(Type(i), type) << "piece " << i;
        }
    }
    StepSeconds(0.5);
    EXPECT_EQ(Failure()->IsOpen(), c.deadEnd);
    EXPECT_FALSE(task_->IsTaskOver());
}

// Keeps the order inside each pair, which decides the piece that survives: {0, 4}, {1, 5} becomes
// 0, 4, 1, 5.
std::vector<int> Flat(const Merges& m) {
    std::vector<int> out;
    for (auto [a, b] : m) out.insert(out.end(), {a, b});
    return out;
}

// In the unequal case 0 merges into 4, which becomes type 1; 5 is then selected with type 0, and
// the tap on 4 moves the selection instead of merging. The dead end leaves ten pieces: 1, 4, 6,
// 10, 12 and 15 of type 1, and 5, 8, 11 and 13 of type 0.
INSTANTIATE_TEST_SUITE_P(
    HGSPBBoard, HGSPBMergeTaps,
    ::testing::Values(
        TapCase{"nothing_yet", {}, -1, {{0, 0}, {15, 0}}, false},
        TapCase{"equal_neighbours_merge_into_the_tapped", {0, 4}, -1, {{0, -1}, {4, 1}}, false},
        TapCase{"a_distant_equal_piece_takes_the_selection", {0, 5}, 5, {{0, 0}, {5, 0}}, false},
        TapCase{"the_selected_piece_again_lets_go", {3, 3}, -1, {{3, 0}}, false},
        TapCase{
            "an_unequal_neighbour_takes_the_selection", {0, 4, 5, 4}, 4, {{4, 1}, {5, 0}}, false},
        TapCase{"a_hidden_piece_takes_no_tap", {0, 4, 0}, -1, {{0, -1}, {4, 1}}, false},
        TapCase{"equal_pieces_left_apart_are_a_dead_end",
                Flat(kDeadEnd),
                -1,
                {{1, 1}, {4, 1}, {6, 1}, {5, 0}, {8, 0}, {0, -1}},
                true},
        TapCase{"one_merge_short_of_the_win",
                Flat(Merges(kWin.begin(), kWin.end() - 1)),
                -1,
                {{5, 3}, {10, 3}, {0, -1}, {9, -1}},
                false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

class HGSPBMerge : public HGSPBMergeRig {};

TEST_F(HGSPBMerge, TheLastMergeWinsAndTheSouvenirIsTakenAfterTheClose) {
    Load();
    ASSERT_TRUE(Open());
    StepSeconds(0.1);
    EXPECT_TRUE(SkipShown());
    // Sixteen pieces halve with each round of merges, 8 + 4 + 2 + 1 = 15, and the last merge hides
    // both its pieces, so no piece is left on the board.
    Play(kWin);
    EXPECT_TRUE(board_->isComplete);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(SkipShown());
    for (int i = 0; i < TC_Game0_XiangShui_HGSPB::kPieces; ++i) EXPECT_FALSE(board_->PieceShown(i));
    StepSeconds(1.2);
    EXPECT_FALSE(Success()->IsOpen()) << "a win by taps opens no success pop-up";
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(ShownAt("souvenir_2/main"));
    board_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(Open()) << "the panel reopens on an empty board";
    EXPECT_TRUE(ShownAt(kPanel + "board"));
    EXPECT_FALSE(SkipShown()) << "nor a second skip";
    board_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(TapScreen("souvenir_2/main/content")) << "it lies in view";
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(2));
    EXPECT_TRUE(task_->isComplete);
    Tap("HGSPB_XiangShuiTai");
    StepSeconds(0.4);
    EXPECT_FALSE(ShownAt(kPanel + "board")) << "the table no longer opens the panel";
}

class HGSPBMergeAgain : public HGSPBMergeRig, public ::testing::WithParamInterface<bool> {};

TEST_P(HGSPBMergeAgain, ADeadEndOffersARetryOrEndsTheTask) {
    const bool retry = GetParam();
    Load();
    ASSERT_TRUE(Open());
    Play(kDeadEnd);
    CloseFailure();
    if (retry) {
        NextAd(engine::AdResult::Completed);
        Again()->Z_Btnclick_ClickAD();
    } else {
        Again()->Z_BtnClick_CLoseWindow();
    }
    StepSeconds(0.5);
    // The board's isComplete means that it is over, not that it was won: giving up sets it as
    // well.
    EXPECT_EQ(board_->isComplete, !retry);
    EXPECT_EQ(task_->IsTaskOver(), !retry);
    if (retry) {
        for (int i = 0; i < TC_Game0_XiangShui_HGSPB::kPieces; ++i) {
            EXPECT_TRUE(board_->PieceShown(i)) << "piece " << i;
            EXPECT_EQ(Type(i), 0) << "piece " << i;
        }
    } else {
        EXPECT_FALSE(board_->PieceShown(0)) << "a given-up board stays as it ended";
        EXPECT_EQ(Type(1), 1);
    }
    Press(1);
    EXPECT_EQ(board_->selectIdx, retry ? 1 : -1);
    if (!retry) return;
    // Lets go of 1 again. Were it still selected, the first tap of kWin on 0 would merge the two
    // neighbours and spoil the rest of the sequence.
    Press(1);
    Play(kWin);
    EXPECT_TRUE(task_->IsTaskOver()) << "the retried attempt wins";
}

INSTANTIATE_TEST_SUITE_P(HGSPBAnswers, HGSPBMergeAgain, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "retry" : "give_up");
                         });

TEST_F(HGSPBMerge, AWatchedAdClearsTheBoardAndWinsARefusedOneChangesNothing) {
    Load();
    ASSERT_TRUE(Open());
    // One merge first, so a refused ad can be seen to leave the board as played: 4 keeps its type
    // 1.
    Play({{0, 4}});
    StepSeconds(0.4);
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_FALSE(board_->isComplete);
    EXPECT_EQ(Type(4), 1);
    EXPECT_FALSE(task_->IsTaskOver());
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_TRUE(board_->isComplete);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(SkipShown());
    for (int i = 0; i < TC_Game0_XiangShui_HGSPB::kPieces; ++i) EXPECT_FALSE(board_->PieceShown(i));
}

TEST_F(HGSPBMerge, ATakenSouvenirLeavesTheTableAndTheBoardInert) {
    Load({2});
    Tap("HGSPB_XiangShuiTai");
    StepSeconds(0.4);
    EXPECT_FALSE(ShownAt(kPanel + "board"));
    // The table no longer opens the panel for a taken slot, so the level opens it directly to
    // reach the pieces.
    Level()->Click_OpenGamePanel(TC_Game0_XiangShui_HGSPB::kGameID);
    StepSeconds(0.4);
    ASSERT_TRUE(ShownAt(kPanel + "board/piece_0"));
    Press(0);
    EXPECT_EQ(board_->selectIdx, -1) << "the pieces are not bound";
}

}  // namespace
