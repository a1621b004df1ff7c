// The casino of Macao's shipped scene played by taps: a gambler offers his
// game, the door opens the panel, the game is won or lost; a win saves the
// progress with that game won, a loss saves "0000" at once, and a won retry
// saves the flags again.
#include <gtest/gtest.h>

#include <string>

#include "cities/Macao/At_13_Game0Controller_Macao.h"
#include "cities/Macao/At_13_GameTC_Macao.h"
#include "cities/Macao/At_13_Macao.h"
#include "cities/Macao/At_13_game3Controller_Macao.h"
#include "level/LevelInfoStore.h"
#include "tests/cities/Macao/MacaoSceneFixture.h"

namespace {

// Plays the casino games through the panel, with the stored progress string as the main evidence.
// OpenGame visits with chosen flags, takes a gambler's offer and enters his game, after which each
// test reads the controller for the right answer and presses the matching buttons. The progress
// holds one digit per game, so a win in game g turns digit g to 1. Saves may come late, so wins
// are awaited, while a loss is read straight away.
const std::string kCasino = "At_13_GameTC_Macao";

class MacaoCasino : public macaoscene::MacaoSceneTest {
protected:
    std::string Progress() const { return LevelInfoStore::Get(macaoscene::kCityID, "game13"); }
    // Visits with `game13` stored, takes gambler g's offer and opens his game.
    void OpenGame(int g, const std::string& game13 = "0000") {
        // The stored flags are spliced into a JSON literal: "0110" gives
        // {"Macao":"1","game13":"0110"}, with games 1 and 2 already won.
        Visit({}, R"({"Macao":"1","game13":")" + game13 + "\"}");
        Tap("gambler_" + std::to_string(g));
        StepSeconds(2.5);
        Tap("Macao_CasinoDoor");
        StepSeconds(0.5);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test body
        // still runs on after the failure.
        ASSERT_TRUE(PanelShown(kCasino));
        ASSERT_TRUE(PressIn(kCasino, "btn_Game" + std::to_string(g)));
        StepSeconds(0.5);
        ASSERT_TRUE(GameShown(g)) << g;
    }
    static std::string Game(int g) { return "game_" + std::to_string(g) + "/main/"; }
    // Looks at the game's "main" child, which is what opens and closes. The controller sits on the
    // parent node, where Controller finds it.
    static bool GameShown(int g) {
        return ShownAt(PanelPath(kCasino) + "/main/game_" + std::to_string(g) + "/main");
    }
    template <class T>
    static T* Controller(int g) {
        return Get<T>(PanelPath(kCasino) + "/main/game_" + std::to_string(g));
    }
    bool PressGame(int g, const std::string& path) { return PressIn(kCasino, Game(g) + path); }
    // Polls for up to six seconds and returns false if the progress has not become the wanted
    // string by then.
    bool Saved(const std::string& progress) {
        return StepUntil([&] { return Progress() == progress; }, 6);
    }
    // Game 0's choices for its hidden card: colour, suit, rank button ids.
    void GuessCard(bool right) {
        auto* card = Controller<At_13_Game0Controller_Macao>(0);
        ASSERT_NE(card, nullptr);
        // Each character of the answer is the id of one choice button, so the string can be
        // pressed character by character.
        std::string answer = card->_resultPoke[static_cast<size_t>(card->_curRandomIndex)];
        // Altering the first character is enough to make the guess wrong: '0' becomes '1' and
        // anything else becomes '0'.
        if (!right) answer[0] = answer[0] == '0' ? '1' : '0';
        for (char c : answer) ASSERT_TRUE(PressGame(0, "choices/c_" + std::string(1, c)));
        ASSERT_TRUE(PressGame(0, "btn_Confirm"));
        StepSeconds(0.8);
    }
};

TEST_F(MacaoCasino, TheCardGuessedRightWinsAndSavesItsGame) {
    OpenGame(0);
    GuessCard(true);
    EXPECT_TRUE(Saved("1000"));
    EXPECT_FALSE(GameShown(0));
}

TEST_F(MacaoCasino, ALostGameSavesNoProgressAtOnceAndTheWonRetrySavesTheFlagsAgain) {
    OpenGame(0, "0110");
    GuessCard(false);
    // Read directly rather than through Saved, which would also accept a save that came only
    // later.
    EXPECT_EQ(Progress(), "0000") << "lost before the pop-ups close";
    CloseFailureSaying(At_13_GameTC_Macao::kFailText, At_13_GameTC_Macao::kAgainText);
    AnswerAgain(true, 1);
    EXPECT_TRUE(GameShown(0)) << "the retry keeps the game open";
    // The answer is looked up again here, so the retry may hide a different card. The flags then
    // read "1110", so the earlier wins outlived the stored "0000".
    GuessCard(true);
    EXPECT_TRUE(Saved("1110"));
}

TEST_F(MacaoCasino, OnlyTheGamblerTappedFirstOffersHisGame) {
    OpenGame(0);
    Tap("gambler_1");
    StepSeconds(2.5);
    // The press itself must land. The game staying shut is then the panel's refusal and not a
    // missed button.
    ASSERT_TRUE(PressIn(kCasino, "btn_Game1"));
    StepSeconds(0.5);
    EXPECT_FALSE(GameShown(1));
}

TEST_F(MacaoCasino, TheTwoQuestionsAnsweredRightWinAndNoAnswerLoses) {
    OpenGame(1);
    // Confirming with nothing chosen counts as a loss, and the retry starts again at round 0.
    ASSERT_TRUE(PressGame(1, "btn_Confirm"));
    StepSeconds(0.5);
    EXPECT_EQ(Progress(), "0000");
    CloseFailureSaying(At_13_GameTC_Macao::kFailText, At_13_GameTC_Macao::kAgainText);
    AnswerAgain(true, 1);
    ASSERT_TRUE(PressGame(1, "round_0/answer_0_1"));
    ASSERT_TRUE(PressGame(1, "btn_Confirm"));
    StepSeconds(0.7);
    ASSERT_TRUE(PressGame(1, "round_1/answer_1_2"));
    ASSERT_TRUE(PressGame(1, "btn_Confirm"));
    EXPECT_TRUE(Saved("0100"));
}

TEST_F(MacaoCasino, TheCupsIgnoreTapsWhileShufflingAndTwoRightGuessesWin) {
    OpenGame(3);
    auto* cups = Controller<At_13_game3Controller_Macao>(3);
    ASSERT_NE(cups, nullptr);
    ASSERT_TRUE(PressGame(3, "cups/cup_0/lid"));
    StepSeconds(0.4);
    EXPECT_EQ(cups->_gameProcess, 0) << "a tap while shuffling";
    for (int guess = 0; guess < 2; ++guess) {
        ASSERT_TRUE(StepUntil([&] { return cups->_isCanClick; }, 5)) << guess;
        // The index of the right cup is read once the shuffle has ended and taps are allowed,
        // afresh for each guess.
        ASSERT_TRUE(PressGame(3, "cups/cup_" + std::to_string(cups->_curRandomIndex) + "/lid"));
        StepSeconds(0.5);
    }
    EXPECT_TRUE(Saved("0001"));
}

TEST_F(MacaoCasino, TheFourthWinEndsTheCasinoAndThePanelStaysOpenUntilTheSouvenirIsTaken) {
    // Three games are already won, so winning game 3 completes the set and ends the whole task.
    OpenGame(3, "1110");
    auto* cups = Controller<At_13_game3Controller_Macao>(3);
    auto* casino = TaskAt<At_13_Macao>(13);
    for (int guess = 0; guess < 2; ++guess) {
        ASSERT_TRUE(StepUntil([&] { return cups->_isCanClick; }, 5)) << guess;
        ASSERT_TRUE(PressGame(3, "cups/cup_" + std::to_string(cups->_curRandomIndex) + "/lid"));
        StepSeconds(0.5);
    }
    ASSERT_TRUE(Saved("1111"));
    ASSERT_TRUE(StepUntil([&] { return casino->isTaskEnd; }, 2));
    StepSeconds(1);
    auto* panel = PanelOf<At_13_GameTC_Macao>(kCasino);
    // The same call is made twice. This one is refused while the souvenir waits, and the one after
    // it is taken closes the panel.
    panel->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(PanelShown(kCasino)) << "the souvenir still waits";
    ASSERT_TRUE(TakeSouvenir(*casino));
    StepSeconds(2);
    EXPECT_TRUE(Taken(13));
    panel->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kCasino));
}

}  // namespace
