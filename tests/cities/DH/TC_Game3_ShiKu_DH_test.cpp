// The grotto: its door across visits and the statue-light game, played
// through its buttons with the level's own pop-ups.

#include "cities/DH/TC_Game3_ShiKu_DH.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cities/DH/AT_TaskBase_ShiKu_DH.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelInfoStore.h"
#include "tests/cities/DH/DHGrottoFixture.h"

namespace {

namespace sb = qvtest::scene;
using dhgrotto::Element;
using dhgrotto::Panel;
using dhgrotto::Panels;
using dhgrotto::Souvenir;
using dhgrotto::Str;
using dhgrotto::UiNode;
using engine::AdResult;
using Game = TC_Game3_ShiKu_DH;

// ---- the arrow's turns ------------------------------------------------------------

TEST(ShiKuTurns, TheFirstTurnWalksNStepsAndEndsAtStatueEightMinusN) {
    struct Case {
        int n;
        std::vector<int> path;
        int target;
    };
    // The n stops run 0 to 3, count stop 3 twice and come back. For n = 6 that is 0, 1, 2, 3, 3,
    // 2, which ends at 8 - 6 = 2.
    const std::vector<Case> cases = {
        {5, {0, 1, 2, 3, 3}, 3},
        {6, {0, 1, 2, 3, 3, 2}, 2},
        {7, {0, 1, 2, 3, 3, 2, 1}, 1},
        {8, {0, 1, 2, 3, 3, 2, 1, 0}, 0},  // back where it started
    };
    for (const Case& c : cases) {
        Game::Turn t = Game::FirstTurn(c.n);
        EXPECT_EQ(t.path, c.path) << "n=" << c.n;
        EXPECT_EQ(t.target, c.target) << "n=" << c.n;
    }
}

TEST(ShiKuTurns, LaterTurnsFollowTheTableAndLightEveryStatueOnce) {
    struct Case {
        int previous;
        std::vector<int> path;
        int next;
    };
    // The next target is the previous one plus one, modulo 4. An end stop is counted twice where
    // the arrow turns round, as stop 0 in 1, 0, 0, 1, 2, 3 after target 2.
    const std::vector<Case> cases = {
        {0, {1, 2, 3, 3, 2, 1}, 1},
        {1, {2, 3, 3, 2}, 2},
        {2, {1, 0, 0, 1, 2, 3}, 3},
        {3, {3, 2, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        Game::Turn t = Game::NextTurn(c.previous);
        EXPECT_EQ(t.path, c.path) << "after " << c.previous;
        EXPECT_EQ(t.target, c.next) << "after " << c.previous;
        EXPECT_EQ(t.path.back(), t.target) << "the arrow stops at the target";
    }
    // Moving on by one modulo 4 reaches all four statues in four turns from any start: n = 6 gives
    // 2, 3, 0, 1. The set drops repeats, so a size of 4 proves that no statue is asked for twice.
    for (int n = 5; n <= 8; ++n) {
        std::set<int> targets;
        int target = Game::FirstTurn(n).target;
        for (int turn = 0; turn < 4; ++turn) {
            targets.insert(target);
            target = Game::NextTurn(target).target;
        }
        EXPECT_EQ(targets.size(), 4u) << "n=" << n;
    }
}

// ---- the grotto in a scene ---------------------------------------------------------

constexpr int kTask = 3000, kSou = 3010, kGrotto = 3020, kSuo = 3021, kKai = 3022, kGuan = 3023;
// References in the scene are resolved by these numbers, so they must stay distinct; the parts
// inside the panel use 4010 to 4070.
constexpr int kPanel = 4000;
const std::string kMain = "TC_Game3_ShiKu_DH/main/";

// Builds the least the game needs: the door element, its souvenir, the task and the panel. Task
// and panel are tied together by id, since the panel refers to the task and the task to the door
// parts. The door starts shut, with doorKai inactive and the lock and doorGuan showing.
std::vector<sb::Obj> GrottoObjects() {
    using sb::Obj, sb::Ref, sb::Refs;
    const Obj grotto = Element(
        "Grotto", kGrotto, {},
        {Obj("suo").Id(kSuo), Obj("doorKai").Active(false).Id(kKai), Obj("doorGuan").Id(kGuan)});
    const Obj task = Obj("Task_2").With(sb::Comp("AT_TaskBase_ShiKu_DH")
                                            .Id(kTask)
                                            .Field("achievementID", 2)
                                            .Field("finishElement", Ref(kSou))
                                            .Field("shiku_elementContent", Ref(kGrotto))
                                            .Field("suo", Ref(kSuo))
                                            .Field("doorKai", Ref(kKai))
                                            .Field("doorGuan", Ref(kGuan)));
    const sb::Comp img("Image");
    std::vector<Obj> body;
    std::vector<int> stops, images, buttons, lit;
    // One pass makes statue i and its arrow stop at the same x (-240, -80, 80, 240) and adds their
    // ids to the four lists. Index i must mean the same statue in all of them, because the game
    // and the tests use a single index for stop, button, colour image and lit text.
    for (int i = 0; i < 4; ++i) {
        const int x = -240 + 160 * i;
        body.push_back(UiNode("foxiang_" + Str(i), {img, sb::Comp("Button")},
                              {UiNode("color", {img}).Id(4040 + i),
                               UiNode("jingwen").Id(4050 + i).Active(false)})
                           .Id(4030 + i)
                           .Position(x, 40, 0));
        body.push_back(UiNode("jtPos_" + Str(i)).Id(4010 + i).Position(x, -110, 0));
        stops.push_back(4010 + i);
        images.push_back(4040 + i);
        buttons.push_back(4030 + i);
        lit.push_back(4050 + i);
    }
    body.push_back(UiNode("jiantou").Id(4020));
    body.push_back(UiNode("foshou_final").Id(4060).Active(false));
    // The hand starts at y = 250, so its way down to -28.7 can be measured.
    body.push_back(UiNode("foshou_down").Id(4061).Position(0, 250, 0));
    body.push_back(UiNode("btn_Skip", {dhgrotto::WiredButton(kPanel, "OnClickSkipButton")})
                       .Id(4070)
                       .Active(false));
    // The field names must match the component's own; foshou holds the final hand first and the
    // moving one second.
    const engine::JsonValue fields = sb::Members({{"gameID", 2},
                                                  {"jtPos", Refs(stops)},
                                                  {"jiantou", Ref(4020)},
                                                  {"fourImages", Refs(images)},
                                                  {"foxiang_Buttons", Refs(buttons)},
                                                  {"jingwen_liang", Refs(lit)},
                                                  {"foshou", Refs({4060, 4061})},
                                                  {"skip_button", Ref(4070)},
                                                  {"aT_TaskBase_ShiKu_DH", Ref(kTask)}});
    return {grotto, Souvenir("Souvenir_2", kSou), task,
            Panels({Panel("TC_Game3_ShiKu_DH", kPanel, fields, body)})};
}

// Drives a whole visit: Visit loads the city, OpenPanel goes through the door, and
// UntilStatuesAnswer waits until a tap counts. The remaining helpers read the arrow, the images
// and the souvenir from the scene, so that the tests can compare what is shown with the state held
// in game_.
class ShiKuTest : public dhgrotto::DHGrottoTest {
protected:
    // A visit of the city; the task manager's start of slot 2 included.
    void Visit() {
        LoadDH(GrottoObjects());
        task_ = Get<AT_TaskBase_ShiKu_DH>("Task_2");
        game_ = Get<Game>("TC_Game3_ShiKu_DH");
        ASSERT_TRUE(task_ && game_);
        // A completed slot is not started again, which the test of the finished slot depends on.
        if (!Level()->BaseIDGetAchieveIsComplete(2)) task_->InitTask();
    }
    // The door open, then the panel opened by the second tap.
    void OpenPanel() {
        Tap("Grotto/main/content");
        // With the door already open the first tap shows the panel; otherwise it only opened the
        // door and a second tap is needed. The substr drops the trailing slash of kMain to get the
        // node's own path.
        if (!Shown(kMain.substr(0, kMain.size() - 1))) Tap("Grotto/main/content");
        StepSeconds(0.4);
        ASSERT_TRUE(Shown("TC_Game3_ShiKu_DH/main"));
    }
    // Steps frame by frame and stops at the first frame where the condition holds. It is tested
    // before the first step, so a condition already true costs no time, and once more after the
    // last step. The limit is in simulated seconds, at 60 frames each.
    bool StepUntil(const std::function<bool()>& done, double limit = 12) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }
    // Until the turn's flash is over and the statues answer.
    void UntilStatuesAnswer() {
        ASSERT_TRUE(StepUntil([&] { return game_->StatuesAnswer(); }));
    }
    // The arrow stands at the stop of statue `i`.
    bool ArrowAt(int i) {
        engine::Node* arrow = NodeAt(kMain + "jiantou");
        engine::Node* stop = NodeAt(kMain + "jtPos_" + Str(i));
        // The comparison is exact, so it holds when the arrow has been set on the stop and not
        // while it is merely near. A missing node gives false.
        return arrow && stop && arrow->Position() == stop->Position();
    }
    engine::Image* Image(int i) {
        return Get<engine::Image>(kMain + "foxiang_" + Str(i) + "/color");
    }
    // The colour index an image shows, -1 for none of the four.
    int ColourOf(int i) {
        // Alpha is left out of the comparison because the flash changes it while the colour stays.
        engine::Color c = Image(i)->GetColor();
        for (int k = 0; k < 4; ++k) {
            engine::Color own = game_->fourColors[k];
            if (own.r == c.r && own.g == c.g && own.b == c.b) return k;
        }
        return -1;
    }
    // A seed whose next draw of the first turn is n.
    static uint64_t SeedFor(int n) {
        // Tries seeds from 1 upwards, each in a throwaway generator, until the first draw is n.
        // The loop has no other end, so n has to be a value the draw can give; the tests use 5 to
        // 8.
        for (uint64_t s = 1;; ++s)
            if (engine::RandomGenerator(s).Int(5, 9) == n) return s;
    }
    bool SouvenirShown() {
        engine::Node* n = NodeAt("Souvenir_2/main");
        // ActiveSelf reads the node's own switch and takes no account of its parents.
        return n && n->ActiveSelf();
    }

    // Visit replaces both pointers, since they point into the scene it has just loaded; keep no
    // copy across visits.
    AT_TaskBase_ShiKu_DH* task_ = nullptr;
    Game* game_ = nullptr;
};

// A saved record and the door it should lead to; tapsToPanel is 2 where the first tap is spent on
// opening the door.
struct DoorCase {
    const char* name;
    std::string record;  // the level record before the visit
    bool openAtStart;    // the door shows open when the visit starts
    int tapsToPanel;     // taps until the panel opens
};

TEST_F(ShiKuTest, TheDoorOpensForGoodAndLaterVisitsGoStraightIn) {
    // Both spellings, "true" and "True", count as open. A record that is not valid JSON behaves
    // like an empty one: the door is shut and can still be opened.
    const std::vector<DoorCase> cases = {
        {"fresh", "", false, 2},
        {"stored false", R"({"isAlreadyOpenShiKu":"false"})", false, 2},
        {"stored true", R"({"isAlreadyOpenShiKu":"true","isAlreadyOpenFengShaTa":"true"})", true,
         1},
        {"stored True", R"({"isAlreadyOpenShiKu":"True"})", true, 1},
        {"broken record", "{not json", false, 2},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is written before the visit because the door takes its state from it at the
        // start.
        LevelRecord() = c.record;
        Visit();
        EXPECT_EQ(Shown("Grotto/main/doorKai"), c.openAtStart);
        EXPECT_EQ(Shown("Grotto/main/doorGuan"), !c.openAtStart);
        EXPECT_EQ(Shown("Grotto/main/suo"), !c.openAtStart);
        for (int tap = 1; tap <= c.tapsToPanel; ++tap) {
            Tap("Grotto/main/content");
            StepSeconds(0.1);
            // With a shut door the first tap must not show the panel as well; the comparison
            // checks that for tap 1 and the opening for tap 2.
            EXPECT_EQ(Shown("TC_Game3_ShiKu_DH/main"), tap == c.tapsToPanel) << "tap " << tap;
        }
        EXPECT_TRUE(Shown("Grotto/main/doorKai"));
        EXPECT_FALSE(Shown("Grotto/main/suo"));
        // For the false, empty and broken records this also shows that opening the door wrote a
        // readable value.
        EXPECT_TRUE(LevelInfoStore::GetBool(0, "isAlreadyOpenShiKu")) << LevelRecord();
        if (c.record.find("FengShaTa") != std::string::npos)
            EXPECT_NE(LevelRecord().find("isAlreadyOpenFengShaTa"), std::string::npos)
                << "the pagoda's key is carried over";
        // The next visit starts with the door open and enters at once.
        Visit();
        EXPECT_TRUE(Shown("Grotto/main/doorKai"));
        Tap("Grotto/main/content");
        StepSeconds(0.1);
        EXPECT_TRUE(Shown("TC_Game3_ShiKu_DH/main"));
    }
}

TEST_F(ShiKuTest, FirstTurnByNStopsTheArrowAtTheTargetAndFlashesBeforeTapsCount) {
    for (int n = 5; n <= 8; ++n) {
        SCOPED_TRACE("n=" + Str(n));
        LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
        Visit();
        OpenPanel();
        // Seeding waits until the panel is open, so that draws made during loading cannot use up
        // the one that chooses n.
        engine::Random::SetSeed(SeedFor(n));
        // The line with "x+" marks the start of the first turn; clearing the log keeps the line of
        // the previous pass from matching.
        log_.Clear();
        ASSERT_TRUE(StepUntil([&] { return log_.Contains("x+"); }));
        ASSERT_TRUE(log_.Contains("x+" + Str(n)));
        // The target and path are set as the turn starts, while the arrow is still on its way.
        EXPECT_EQ(game_->nowPosIndex, 8 - n);
        EXPECT_EQ(game_->jtPassPos, Game::FirstTurn(n).path);
        EXPECT_TRUE(Shown(kMain + "btn_Skip")) << "shown as the first turn starts";
        // The walk takes 0.1 s a stop, 0.5 s for n = 5, and the extra 0.05 s makes sure the last
        // stop is reached.
        StepSeconds(0.1 * n + 0.05);
        EXPECT_TRUE(ArrowAt(8 - n));
        EXPECT_FALSE(game_->StatuesAnswer()) << "taps wait for the flash";
        EXPECT_FALSE(Press(kMain + "foxiang_" + Str(8 - n)));
        // The flash lasts 2 s after the walk. This step ends at about 1.95 s, just inside it, and
        // the next one at about 2.15 s, just past it.
        StepSeconds(1.9);
        EXPECT_FALSE(game_->StatuesAnswer());
        StepSeconds(0.2);
        EXPECT_TRUE(game_->StatuesAnswer());
        // When taps begin to count the colours have faded out, so the target has to be remembered
        // from the flash.
        EXPECT_FLOAT_EQ(Image(8 - n)->Alpha(), 0.0f);
    }
}

TEST_F(ShiKuTest, FourRightTapsLightEveryStatueLowerTheHandAndShowTheSouvenir) {
    LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
    Visit();
    OpenPanel();
    std::vector<int> targets;
    for (int turn = 0; turn < 4; ++turn) {
        UntilStatuesAnswer();
        const int target = game_->nowPosIndex;
        // The first target comes from a random draw, so there is nothing to compare it with; the
        // later ones follow from the target before.
        if (turn > 0) EXPECT_EQ(target, Game::NextTurn(targets.back()).target);
        EXPECT_TRUE(ArrowAt(target));
        targets.push_back(target);
        ASSERT_TRUE(Press(kMain + "foxiang_" + Str(target)));
        // The statues are shut again as soon as one is pressed, so a second tap cannot count for
        // the same turn.
        EXPECT_FALSE(game_->StatuesAnswer());
        EXPECT_TRUE(Shown(kMain + "foxiang_" + Str(target) + "/jingwen"));
        EXPECT_FLOAT_EQ(Image(target)->Alpha(), 1.0f);
        // The right statue stays visible in its own colour, and index and colour index are the
        // same number.
        EXPECT_EQ(ColourOf(target), target);
    }
    EXPECT_EQ(game_->clickTimes, 4);
    EXPECT_TRUE(game_->isOverGame);
    EXPECT_TRUE(SuccessOpen());
    EXPECT_FALSE(Shown(kMain + "btn_Skip"));
    // Winning does not show the souvenir at once: the banner closes first, then the hand comes
    // down, and the souvenir follows.
    EXPECT_FALSE(SouvenirShown());
    StepSeconds(3.3);  // the success banner closes
    engine::Node* hand = NodeAt(kMain + "foshou_down");
    // The hand is still above its end position here, since its descent starts with the closing of
    // the banner.
    EXPECT_GT(hand->LocalPosition().y, -28.7f);
    StepSeconds(1.1);
    EXPECT_FALSE(Shown(kMain + "foshou_down"));
    EXPECT_TRUE(Shown(kMain + "foshou_final"));
    // The moving hand is hidden by now, but its node keeps the position it reached.
    EXPECT_NEAR(hand->LocalPosition().y, -28.7f, 1e-4f);
    EXPECT_TRUE(SouvenirShown());
    // Closing a won game is no failure.
    Press(kMain + "btn_Close");
    StepSeconds(0.5);
    EXPECT_FALSE(FailureOpen());
    // A failure would have set this to false, as the wrong-tap test shows.
    EXPECT_TRUE(task_->isOpenShiKu);
}

TEST_F(ShiKuTest, DecoysTakeTheOtherColoursAndLitStatuesDoNotFlash) {
    LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
    Visit();
    OpenPanel();
    // Three turns are enough, because the fourth right tap ends the game and no flash follows.
    for (int turn = 0; turn < 3; ++turn) {
        UntilStatuesAnswer();
        ASSERT_TRUE(Press(kMain + "foxiang_" + Str(game_->nowPosIndex)));
        // Into the next flash: stops at 0.1 s each, then 0.2 s of a pulse.
        StepSeconds(0.1 * game_->jtPassPos.size() + 0.2);
        // The press has already prepared the next turn, so the target, path and lit statues read
        // here belong to the flash now running.
        const int target = game_->nowPosIndex;
        std::set<int> decoyColours;
        for (int i = 0; i < 4; ++i) {
            const bool lit = std::count(game_->alreadyIndex.begin(), game_->alreadyIndex.end(), i);
            if (lit) {
                // A lit statue keeps full alpha and its own colour while the others pulse.
                EXPECT_FLOAT_EQ(Image(i)->Alpha(), 1.0f) << "statue " << i;
                EXPECT_EQ(ColourOf(i), i);
            } else {
                // At 0.2 s the pulse of 0.4 s is half way, so alpha lies well between its ends.
                EXPECT_GT(Image(i)->Alpha(), 0.1f) << "statue " << i << " flashes";
                EXPECT_LT(Image(i)->Alpha(), 0.9f);
                if (i == target)
                    EXPECT_EQ(ColourOf(i), i);
                else
                    decoyColours.insert(ColourOf(i));
            }
        }
        // Four statues less the target and the lit ones leave 3 - lit decoys: two after the first
        // right tap, one after the second, none after the third. The set drops equal colours, so
        // its size also proves that the decoys differ from one another.
        EXPECT_EQ(decoyColours.size(), static_cast<size_t>(3 - game_->alreadyIndex.size()));
        EXPECT_FALSE(decoyColours.count(target)) << "no decoy wears the target's colour";
        // -1 would mean that a decoy shows a colour outside the four.
        EXPECT_FALSE(decoyColours.count(-1));
        EXPECT_EQ(game_->randomList.size(), 4u);
    }
}

// The guide states that decide what follows a failure; retry is also what the test expects of the
// skip button.
struct WrongTapCase {
    const char* name;
    bool guide;   // a guide manager exists
    bool guide2;  // isEnterDHFirst_guide2
    bool retry;   // the try-again question follows the failure
};

TEST_F(ShiKuTest, AWrongTapFailsAndShutsTheGrottoForTheVisit) {
    const std::vector<WrongTapCase> cases = {
        {"no guide", false, false, true},
        {"guided first play", true, false, false},
        {"guide done", true, true, true},
    };
    for (const WrongTapCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
        // With this flag set the game starts from its own countdown; while it is false and a guide
        // exists, the guide has to start it.
        GuideFlags().isEnterDHFirst_guide1 = true;
        GuideFlags().isEnterDHFirst_guide2 = c.guide2;
        Visit();
        if (c.guide) AddGuide();
        OpenPanel();
        UntilStatuesAnswer();
        // The button follows the same rule as the retry: withheld while a guide exists and
        // isEnterDHFirst_guide2 is still false.
        EXPECT_EQ(Shown(kMain + "btn_Skip"), c.retry) << "skip offered only after the guided play";
        // Adding 1 modulo 4 gives a statue other than the target, whatever the target is.
        ASSERT_TRUE(Press(kMain + "foxiang_" + Str((game_->nowPosIndex + 1) % 4)));
        EXPECT_TRUE(game_->gameFail);
        EXPECT_FALSE(task_->isOpenShiKu);
        EXPECT_FALSE(game_->StatuesAnswer());
        EXPECT_FALSE(Shown(kMain + "btn_Skip"));
        ASSERT_TRUE(FailureOpen());
        StepSeconds(2.1);
        Failure()->CloseWindw();
        StepSeconds(0.5);
        EXPECT_EQ(AgainOpen(), c.retry);
        // Where a retry is offered the panel stays open behind the question; in the guided first
        // play it closes with the failure window.
        EXPECT_EQ(Shown("TC_Game3_ShiKu_DH/main"), c.retry);
        if (c.retry) {
            // Giving up closes the panel; no second failure is counted.
            Again()->Z_BtnClick_CLoseWindow();
            StepSeconds(0.8);
            EXPECT_FALSE(Shown("TC_Game3_ShiKu_DH/main"));
        }
        EXPECT_FALSE(FailureOpen());
        log_.Clear();
        Tap("Grotto/main/content");
        StepSeconds(0.4);
        // The door is still open, but the failed visit refuses entry and logs this line in place
        // of showing the panel.
        EXPECT_TRUE(log_.Contains("提示弹窗-------失败！本局不能再进啦！"));
        EXPECT_FALSE(Shown("TC_Game3_ShiKu_DH/main"));
        // Removed at once, so that the guide of this case is gone before the next one loads its
        // visit and adds its own.
        if (NewGuideMgr* g = NewGuideMgr::Instance()) engine::DestroyImmediate(g->GetNode());
    }
}

TEST_F(ShiKuTest, APaidRetryStartsAgainFromTheFirstTurn) {
    LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
    Visit();
    OpenPanel();
    UntilStatuesAnswer();
    // One right tap comes first so that the retry has something to undo: a count of 1 and a lit
    // statue.
    ASSERT_TRUE(Press(kMain + "foxiang_" + Str(game_->nowPosIndex)));
    UntilStatuesAnswer();
    // Adding 2 modulo 4 also misses the target.
    ASSERT_TRUE(Press(kMain + "foxiang_" + Str((game_->nowPosIndex + 2) % 4)));
    StepSeconds(2.1);
    Failure()->CloseWindw();
    StepSeconds(0.5);
    ASSERT_TRUE(AgainOpen());
    // The outcome of the advertisement has to be set before the button that asks for it is
    // pressed.
    NextAd(AdResult::Completed);
    Again()->Z_Btnclick_ClickAD();
    StepSeconds(0.5);
    // The retry clears the board: arrow at stop 0, no taps counted, no statue lit.
    EXPECT_TRUE(ArrowAt(0));
    EXPECT_EQ(game_->clickTimes, 0);
    EXPECT_TRUE(game_->alreadyIndex.empty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Image(i)->Alpha(), 0.0f);
        EXPECT_FALSE(Shown(kMain + "foxiang_" + Str(i) + "/jingwen"));
    }
    log_.Clear();
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("x+"); })) << "the countdown starts turn 1";
    UntilStatuesAnswer();
    ASSERT_TRUE(Press(kMain + "foxiang_" + Str(game_->nowPosIndex)));
    EXPECT_EQ(game_->clickTimes, 1);
    EXPECT_TRUE(game_->gameFail) << "the failure of the visit stands";
    // The retry allows another game in the open panel but does not reopen the grotto for the
    // visit.
    EXPECT_FALSE(task_->isOpenShiKu);
}

TEST_F(ShiKuTest, ASkipDuringTheLastFadeLeavesEveryStatueInactive) {
    LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
    Visit();
    OpenPanel();
    log_.Clear();
    // The skip button appears as the first turn starts, so the test waits for that turn before
    // using it.
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("x+"); }));
    ASSERT_TRUE(Shown(kMain + "btn_Skip"));
    // Arrow stops, four pulses, then halfway through the fade-out.
    StepSeconds(0.1 * game_->jtPassPos.size() + 1.6 + 0.2);
    ASSERT_FALSE(game_->StatuesAnswer());
    NextAd(AdResult::Completed);
    ASSERT_TRUE(Press(kMain + "btn_Skip"));
    StepSeconds(0.3);
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    EXPECT_TRUE(game_->isInSkip);
    EXPECT_TRUE(game_->isOverGame);
    // The skip puts the arrow back at stop 0, wherever its turn had taken it.
    EXPECT_TRUE(ArrowAt(0));
    EXPECT_FALSE(Shown(kMain + "btn_Skip"));
    EXPECT_TRUE(Shown(kMain + "foshou_final"));
    EXPECT_FALSE(Shown(kMain + "foshou_down"));
    // A skip shows the same end state as four right taps: all statues lit in their own colours.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Image(i)->Alpha(), 1.0f);
        EXPECT_EQ(ColourOf(i), i);
        EXPECT_TRUE(Shown(kMain + "foxiang_" + Str(i) + "/jingwen"));
    }
    StepSeconds(1.0);  // past where the fade would have ended
    // The fade under way at the skip would have let the statues answer at its end; that must not
    // happen in a finished game.
    EXPECT_FALSE(game_->StatuesAnswer());
    EXPECT_TRUE(SuccessOpen());
    // As after a played win, the souvenir waits for the success banner to close.
    EXPECT_FALSE(SouvenirShown());
    StepSeconds(3.0);
    EXPECT_TRUE(SouvenirShown());
    EXPECT_TRUE(Shown(kMain + "foshou_final"));
}

TEST_F(ShiKuTest, ClosingDuringTheCountdownCountsAsAFailureAndNoTurnFollows) {
    LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
    Visit();
    OpenPanel();
    StepSeconds(1.5);  // the countdown runs
    // Cleared before closing, so that any "x+" found later must come from a turn started after the
    // panel was left.
    log_.Clear();
    ASSERT_TRUE(Press(kMain + "btn_Close"));
    EXPECT_FALSE(task_->isOpenShiKu);
    ASSERT_TRUE(FailureOpen());
    // Leaving by the close button gives no reason text, though it counts as a failure.
    EXPECT_EQ(Failure()->txt_reason->GetText(), "");
    StepSeconds(6);
    EXPECT_FALSE(log_.Contains("x+")) << "the countdown's end starts nothing";
    EXPECT_TRUE(ArrowAt(0));
    EXPECT_FALSE(game_->StatuesAnswer());
    EXPECT_FALSE(Shown("TC_Game3_ShiKu_DH/main"));
}

TEST_F(ShiKuTest, AFinishedSlotShowsTheSolvedStateAndNoCountdown) {
    LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
    // The slot has to be done before Visit, which then leaves the task unstarted and lets the
    // panel set itself up as solved.
    SetSlotDone(2);
    Visit();
    StepFrames(2);
    EXPECT_TRUE(Shown(kMain + "foshou_final"));
    EXPECT_FALSE(Shown(kMain + "foshou_down"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Image(i)->Alpha(), 1.0f);
        EXPECT_TRUE(Shown(kMain + "foxiang_" + Str(i) + "/jingwen"));
    }
    OpenPanel();
    log_.Clear();
    StepSeconds(6);
    EXPECT_FALSE(log_.Contains("x+"));
    // No turn runs, so the statues stay shut although they are shown lit.
    EXPECT_FALSE(game_->StatuesAnswer());
    // Leaving a finished grotto is no failure.
    Press(kMain + "btn_Close");
    StepSeconds(0.5);
    EXPECT_FALSE(FailureOpen());
}

TEST_F(ShiKuTest, DuringTheGuidedVisitTheGuideStartsTheGame) {
    LevelRecord() = R"({"isAlreadyOpenShiKu":"true"})";
    // The flag is cleared before the visit and the guide is added before the panel opens; together
    // they keep the game's own countdown from starting.
    GuideFlags().isEnterDHFirst_guide1 = false;
    Visit();
    AddGuide();
    OpenPanel();
    log_.Clear();
    StepSeconds(6);
    EXPECT_FALSE(log_.Contains("x+")) << "opening alone does not start it";
    // Stands in for the guide's call. The countdown then runs as usual and leads to the first
    // turn.
    game_->StartCountTime();
    EXPECT_TRUE(StepUntil([&] { return log_.Contains("x+"); }));
}

}  // namespace
