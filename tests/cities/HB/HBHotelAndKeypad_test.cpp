// Hebei's hotel (slot 6, panel 6) and the keypad window over it (slot 0),
// played by taps on the shipped scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/HB/AT_IssueTask_FGJX_HB.h"
#include "cities/HB/AT_IssueTask_SC_HB.h"
#include "cities/HB/AT_TaskBase_SC_HB.h"
#include "cities/HB/Game0_SC_HB.h"
#include "cities/HB/Game6_FGJX_HB.h"
#include "level/bar/PassCollectBox.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/HB/HBSceneFixture.h"

namespace {

using hbscene::kHotel;
using hbscene::kKeypad;

// The task and panel getters look their object up on each call, so nothing found before a Visit is
// kept in use after it.
class HBHotelTest : public hbscene::HBSceneTest {
protected:
    AT_IssueTask_FGJX_HB* Hotel() { return TaskAt<AT_IssueTask_FGJX_HB>(6); }
    Game6_FGJX_HB* Lobby() { return Get<Game6_FGJX_HB>(hbscene::kPanels + "Game6_FGJX_HB"); }
    AT_TaskBase_SC_HB* Safe() { return TaskAt<AT_TaskBase_SC_HB>(0); }
    Game0_SC_HB* Keypad() { return Get<Game0_SC_HB>(hbscene::kPanels + "Game0_SC_HB"); }
    static std::string HotelGiver() { return kHotel + "giver_6"; }
    static std::string Guest(int g) { return kHotel + "item_6_" + std::to_string(g); }
    static std::string Choice(int j) { return kHotel + "paopao/choice_" + std::to_string(j); }
    static std::string Key(int k) { return kKeypad + "keys/key_" + std::to_string(k); }

    // The hotel opened and given; the first announcement heard.
    void Give() {
        Open("hotel_6");
        Ask(HotelGiver(), 0.5);
        ASSERT_TRUE(Hotel()->isTaskTrigger);
        // isShowPaopao turns true when the announcement is over. Until then the giver does not
        // open the choice bubble, so a test that taps earlier gets nothing.
        ASSERT_TRUE(StepUntil([&] { return Hotel()->isShowPaopao; }, 8));
    }
    // The choice bubble opened at the giver and answer `a` picked.
    void Pick(int a) {
        // The argument is the number of the answer, not of the button: paopaoList gives the button
        // on which answer a stands this time. The wait comes first because each round has its own
        // announcement.
        ASSERT_TRUE(StepUntil([&] { return Hotel()->isShowPaopao; }, 8));
        ASSERT_TRUE(TapOn(HotelGiver()));
        StepSeconds(0.4);
        ASSERT_TRUE(Hotel()->isShowing);
        ASSERT_TRUE(Press(Choice(Hotel()->paopaoList[a])));
        StepSeconds(0.4);
    }
    // The neighbour of the asked answer, wrapped to stay within 0 to 3: 1 gives 2, and 3 gives 0.
    int Wrong() const { return (TaskAt<AT_IssueTask_FGJX_HB>(6)->nowPos + 1) % 4; }
    void OpenKeypad() {
        ASSERT_TRUE(Press(kHotel + "safe"));
        StepSeconds(0.5);
    }
    void Enter(const std::vector<int>& keys) {
        for (int k : keys) ASSERT_TRUE(Press(Key(k))) << k;
    }
};

TEST_F(HBHotelTest, FourRightGuestsWinAndTheLobbyWaitsForTheSouvenir) {
    Visit();
    Give();
    EXPECT_TRUE(ShownAt(kHotel + "btn_Skip"));
    // The choice opens only once the round's announcement is over, once.
    Hotel()->isShowPaopao = false;
    // The flag was cleared by hand to stand for an announcement still being spoken, so this tap
    // has to open nothing.
    Tap(HotelGiver());
    StepSeconds(0.4);
    EXPECT_FALSE(Hotel()->isShowing);
    StepSeconds(3);
    // Set back by hand, since the first announcement is already over and Pick waits for this flag.
    Hotel()->isShowPaopao = true;
    std::vector<int> asked;
    for (int round = 0; round < 4; ++round) {
        // Read before the pick, because a right pick moves the game on to the next round and
        // changes nowPos.
        const int a = Hotel()->nowPos;
        asked.push_back(a);
        EXPECT_EQ(Hotel()->triggerChatStr, Text(1908 + a));
        Pick(a);
        EXPECT_FALSE(Hotel()->isShowing) << "a pick closes the bubble";
        // kPeopleList turns the number of an answer into the number of the guest who has to leave
        // the lobby.
        EXPECT_FALSE(ShownAt(Guest(AT_IssueTask_FGJX_HB::kPeopleList[a]))) << "sent to the room";
    }
    // The rounds come in no fixed order. Sorting, say, 2, 0, 3, 1 into 0, 1, 2, 3 shows that each
    // was asked exactly once.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Hotel()->isTaskEnd; }, 5));
    // The lobby cannot be closed between the end of the task and the taking of the reward; the
    // last check sees the lock released.
    EXPECT_TRUE(Lobby()->IsCloseLocked());
    EXPECT_FALSE(ShownAt(kHotel + "btn_Skip"));
    ASSERT_TRUE(TakeReward(HotelGiver(), *Hotel()));
    EXPECT_FALSE(Lobby()->IsCloseLocked());
}

TEST_F(HBHotelTest, TheAnnouncementsPairWithTheGuestsCheckInLines) {
    Visit();
    Open("hotel_6");
    // 2 pm: 15:00, 4 pm: 04:00, 5 pm: 11:00, 8 pm: 20:00.
    const std::vector<std::string> times = {"15:00", "04:00", "11:00", "20:00"};
    for (int a = 0; a < 4; ++a) {
        const std::string& line =
            Hotel()->guestChat[static_cast<size_t>(AT_IssueTask_FGJX_HB::kPeopleList[a])];
        // The link runs from answer to guest to check-in line. If kPeopleList or the order of the
        // lines changed alone, the right guest would no longer match the announced time.
        EXPECT_NE(line.find(times[static_cast<size_t>(a)]), std::string::npos) << a;
    }
}

TEST_F(HBHotelTest, AWrongGuestLosesTheRetryShowsEveryoneAndGivingUpFails) {
    Visit();
    Give();
    // Kept for the checks after the keypad closes, since nowPos has moved on by then.
    const int first = Hotel()->nowPos;
    Pick(first);
    Pick(Wrong());
    CloseFailureSaying(AT_IssueTask_FGJX_HB::kWrongText, AT_IssueTask_FGJX_HB::kAgainText);
    AnswerAgain(true);
    for (int g = 0; g < 4; ++g) EXPECT_TRUE(ShownAt(Guest(g))) << g;
    // The retry starts the count again: the right guest picked before the loss no longer counts
    // towards the four.
    EXPECT_EQ(Hotel()->findTimes, 0);
    EXPECT_TRUE(Hotel()->IsGameLive());
    // The guest sent away before the loss stays away once the keypad closes.
    OpenKeypad();
    EXPECT_FALSE(ShownAt(HotelGiver()));
    EXPECT_FALSE(ShownAt(Guest(0)));
    Keypad()->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(HotelGiver()));
    // Closing the keypad restores the guests by who had been sent away, not by who was visible
    // when it opened. The retry had shown all four, yet the first one is missing now.
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(ShownAt(Guest(g)), g != AT_IssueTask_FGJX_HB::kPeopleList[first]) << g;
    // The keypad cut the round's announcement: the round goes on.
    ASSERT_TRUE(StepUntil([&] { return Hotel()->isShowPaopao; }, 8));
    Pick(Wrong());
    CloseFailure();
    AnswerAgain(false);
    EXPECT_TRUE(Hotel()->IsTaskOver());
    EXPECT_TRUE(FailReported(6));
    EXPECT_FALSE(ShownAt(kHotel + "btn_Skip"));
}

TEST_F(HBHotelTest, TheSkipSendsEveryGuestAwayAndCompletes) {
    Visit();
    Give();
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kHotel + "btn_Skip"));
    // The guests leave within half a second, but the task ends later, so that is waited for
    // separately.
    StepSeconds(0.5);
    for (int g = 0; g < 4; ++g) EXPECT_FALSE(ShownAt(Guest(g))) << g;
    ASSERT_TRUE(StepUntil([&] { return Hotel()->isTaskEnd; }, 5));
}

// ---- the keypad ----------------------------------------------------------------------------

TEST_F(HBHotelTest, PisKeysOpenTheSafeAndShowItsSouvenirInThePlace) {
    Visit();
    Open("hotel_6");
    OpenKeypad();
    EXPECT_TRUE(Keypad()->IsOpen());
    EXPECT_TRUE(ShownAt(kKeypad + "btn_Skip"));
    EXPECT_FALSE(ShownAt(kHotel + "safe")) << "the lobby's parts hide under the keypad";
    Enter({3, 10, 1, 4});
    // Closed half way, the keys stay; reopened, the entry goes on.
    Keypad()->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kHotel + "safe"));
    OpenKeypad();
    // nowPos counts the accepted keys and has to survive the closing. The four entered so far and
    // the five below make up the nine of the code.
    EXPECT_EQ(Keypad()->nowPos, 4);
    Enter({1, 5, 9, 2, 6});
    ASSERT_TRUE(Success()->IsOpen());
    // After the win the keypad closes by itself; the half second that follows lets the lobby come
    // back before its safe is tried.
    ASSERT_TRUE(StepUntil([&] { return !Keypad()->IsOpen(); }, 5));
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt("souvenir_0/main"));
    EXPECT_FALSE(Press(kHotel + "safe")) << "the safe no longer opens";
    ASSERT_TRUE(TakeSouvenir(*Safe()));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(0));
}

TEST_F(HBHotelTest, AWrongKeyLosesAtOnceTheRetryStartsAgainAndAGiveUpShutsTheSafe) {
    Visit();
    Open("hotel_6");
    EXPECT_FALSE(ShownAt("souvenir_0/main"));
    OpenKeypad();
    // The third key is wrong, since the code goes on with 1 after 3 and 10. Each key is judged
    // when pressed, not when all nine are in.
    Enter({3, 10, 2});
    EXPECT_FALSE(Press(Key(1))) << "no key after a wrong one";
    EXPECT_TRUE(ShownAt(kKeypad + "display/number_1")) << "the keys stay until the retry";
    CloseFailureSaying(Game0_SC_HB::kWrongText, Game0_SC_HB::kAgainText);
    AnswerAgain(true);
    // A cleared display is not empty: the first place shows the sprite for 0 and the second is
    // hidden.
    EXPECT_TRUE(ShownAt(kKeypad + "display/number_0"));
    EXPECT_EQ(Keypad()->numbers[0]->GetSprite(), Keypad()->numSprites[0]);
    EXPECT_FALSE(ShownAt(kKeypad + "display/number_1"));
    Enter({3, 1});
    CloseFailure();
    AnswerAgain(false);
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt("souvenir_0/main"));
    EXPECT_FALSE(Keypad()->IsOpen());
    EXPECT_TRUE(Safe()->IsTaskOver());
    // Given up: the safe does not open again this visit, and no skip plays.
    Press(kHotel + "safe");
    // The result of the press above is left unchecked, because what matters is that the keypad
    // stays shut, whether or not the safe accepts a press.
    StepSeconds(0.5);
    EXPECT_FALSE(Keypad()->IsOpen());
    NextAd(engine::AdResult::Completed);
    // Called directly because the closed keypad has no button to press. Even with an ad ready to
    // complete, a task given up must not produce its souvenir.
    Keypad()->OnClickSkipButton();
    StepSeconds(2);
    EXPECT_FALSE(ShownAt("souvenir_0/main"));
}

TEST_F(HBHotelTest, TheKeypadsSkipShowsTheCodeThenTheSouvenir) {
    Visit();
    Open("hotel_6");
    OpenKeypad();
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kKeypad + "btn_Skip"));
    StepSeconds(0.5);
    for (int p = 0; p < 9; ++p) {
        EXPECT_TRUE(ShownAt(kKeypad + "display/number_" + std::to_string(p)));
        // Each entry of kAnswer is a key number and also the index of its sprite, so the display
        // can be compared place by place.
        EXPECT_EQ(Keypad()->numbers[static_cast<size_t>(p)]->GetSprite(),
                  Keypad()->numSprites[static_cast<size_t>(Game0_SC_HB::kAnswer[p])]);
    }
    // The code stays readable for a while: the keypad is still open after half a second and closed
    // 1.5 s later.
    EXPECT_TRUE(Keypad()->IsOpen());
    StepSeconds(1.5);
    EXPECT_FALSE(Keypad()->IsOpen());
    EXPECT_TRUE(ShownAt("souvenir_0/main"));
}

TEST_F(HBHotelTest, AfterTheHotelsSouvenirTheKeypadBringsBackNoGuest) {
    // With slot 6 finished the guests have already gone to their rooms, so closing the keypad has
    // to bring back the giver alone.
    Visit({6});
    Open("hotel_6");
    OpenKeypad();
    Keypad()->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(HotelGiver()));
    for (int g = 0; g < 4; ++g) EXPECT_FALSE(ShownAt(Guest(g))) << g;
}

TEST_F(HBHotelTest, TheButtonTaskTakesASlotOnceAndOpensPanelZero) {
    Visit();
    Open("hotel_6");
    // The city places this task on no slot: it is built on a spare node.
    engine::Node* node = engine::Node::Create("sc_button");
    auto* task = node->AddComponent<AT_IssueTask_SC_HB>();
    // No scene fills in these fields for a task built by hand, so the slot and the panel it works
    // with are set before the click.
    task->achievementID = 9;
    task->game6_FGJX_HB = Lobby();
    task->OnClickTrigger();
    EXPECT_TRUE(task->isTaskTrigger);
    EXPECT_TRUE(task->isTriggerTask);
    StepSeconds(0.5);
    // kHotel ends in a slash so that names of children can be added; cutting the last character
    // gives the path of the window itself.
    EXPECT_FALSE(ShownAt(kHotel.substr(0, kHotel.size() - 1))) << "the hotel closed";
    task->OnClickTrigger();
    // The second click finds the slot already taken and has to leave the flag set. The manual
    // failure below is what clears it.
    EXPECT_TRUE(task->isTriggerTask);
    task->TaskManualFail();
    EXPECT_FALSE(task->isTriggerTask);
}

}  // namespace
