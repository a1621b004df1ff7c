// The pagoda: its door across visits, the jigsaw, the pagoda's inside with
// its brick and passage, and the underground palace's show.

#include "cities/DH/TC_Game4_1_PinTu_DH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DH/TC_Game4_2_FengShaTa_DH.h"
#include "cities/DH/TC_Game4_3_DiGong_DH.h"
#include "engine/random/RandomGenerator.h"
#include "level/minigames/SceneGamePanelMananger.h"
#include "level/tasks/AT_TaskBase.h"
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
using PinTu = TC_Game4_1_PinTu_DH;

// The result is a count from 0 to 3, whatever the sign or size of the angle. 630 degrees is seven
// quarter turns, and 7 wraps to 3; -90 wraps to 3 as well. The near misses matter because a tween
// may stop just short: cutting 89.9996 down instead of rounding would give 0, and 359.9997 rounds
// to four turns, which must wrap to 0.
TEST(PinTuQuarterTurns, AnglesRoundToTheNearestQuarterTurn) {
    struct Case {
        float degrees;
        int turns;
    };
    const std::vector<Case> cases = {
        {0, 0},         {90, 1},       {180, 2},       {270, 3},      {360, 0},
        {-90, 3},       {-180, 2},     {-270, 1},      {89.9996f, 1},  // a tween's landing
        {270.0004f, 3}, {-0.0002f, 0}, {359.9997f, 0}, {630, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(PinTu::QuarterTurns(c.degrees), c.turns) << c.degrees;
}

constexpr int kPagodaContent = 3100, kDoorOpen = 3101, kDoorClosed = 3102;
constexpr int kJigsaw = 5000, kInside = 5100, kPalace = 5200;
constexpr int kTask10 = 3200, kSou10 = 3210;

// Builds the scene as plain data, with numeric ids tying the objects together: a Ref is only as
// good as the Id it names, so both must change together. Piece ids run up from 5010 and the skip
// button holds 5050, so more than 40 pieces would collide with it.
std::vector<sb::Obj> PagodaObjects(int pieces = 4) {
    using sb::Comp, sb::Members, sb::Obj, sb::Ref, sb::Refs;
    const Comp img("Image");
    const Obj pagoda =
        Element("Pagoda", kPagodaContent, {},
                {Obj("door_open").Active(false).Id(kDoorOpen), Obj("door_closed").Id(kDoorClosed)});
    // The jigsaw with `pieces` pieces.
    std::vector<Obj> body;
    std::vector<int> refs;
    for (int i = 0; i < pieces; ++i) {
        body.push_back(UiNode("pintu_" + Str(i), {img, Comp("Button")}).Id(5010 + i));
        refs.push_back(5010 + i);
    }
    body.push_back(UiNode("btn_Skip", {dhgrotto::WiredButton(kJigsaw, "OnClickSkipButton")})
                       .Id(5050)
                       .Active(false));
    // The two piece lists share the same ids because each piece node carries both its picture and
    // its button. In fengshata_door the open door comes first and the closed one second.
    const Obj jigsaw = Panel("TC_Game4_1_PinTu_DH", kJigsaw,
                             Members({{"gameID", 3},
                                      {"pintu", Refs(refs)},
                                      {"pintu_button", Refs(refs)},
                                      {"fengshata_elementContent", Ref(kPagodaContent)},
                                      {"fengshata_door", Refs({kDoorOpen, kDoorClosed})},
                                      {"skip_Button", Ref(5050)}}),
                             body);
    // The pagoda's inside: the head, the brick, the hole with the passage.
    const std::vector<Obj> insideBody = {
        UiNode("head").Id(5110).Active(false),
        UiNode("dizhuan", {img, dhgrotto::WiredButton(kInside, "Z_ClickDiZhuan")}).Id(5111),
        UiNode(
            "dizhuan_kai", {},
            {UiNode("tongdao", {img, dhgrotto::WiredButton(kInside, "Z_ClickTongDao")}).Id(5113)})
            .Id(5112)
            .Active(false)};
    // The two dizhuan entries are the brick in place and then the opened hole. The passage is a
    // child of the hole, so it stays hidden for as long as the hole does.
    const Obj inside = Panel("TC_Game4_2_FengShaTa_DH", kInside,
                             Members({{"gameID", 4},
                                      {"diaoxiang_head", Ref(5110)},
                                      {"dizhuan", Refs({5111, 5112})},
                                      {"tongdao_button", Ref(5113)}}),
                             insideBody);
    // The palace: six scriptures, three torches, two lights, the fills.
    std::vector<Obj> pb;
    std::vector<int> buttons, lit, torches, lights, iron, beams;
    for (int i = 0; i < 6; ++i) {
        pb.push_back(UiNode("jingwen_" + Str(i), {img, Comp("Button")},
                            {UiNode("liang").Id(5230 + i).Active(false)})
                         .Id(5220 + i));
        buttons.push_back(5220 + i);
        lit.push_back(5230 + i);
    }
    for (int i = 0; i < 3; ++i) {
        pb.push_back(UiNode("huoju_" + Str(i)).Id(5240 + i).Active(false));
        torches.push_back(5240 + i);
    }
    // The fills start empty, so an amount that a test reads later was set by the palace and not by
    // this scene.
    const Comp filled =
        Comp("Image").Field("type", 3).Field("fillMethod", 0).Field("fillAmount", 0);
    for (int i = 0; i < 2; ++i) {
        pb.push_back(UiNode("dian_" + Str(i)).Id(5250 + i).Active(false));
        pb.push_back(UiNode("tieshui_" + Str(i), {filled}).Id(5255 + i));
        lights.push_back(5250 + i);
        iron.push_back(5255 + i);
    }
    for (int i = 0; i < 4; ++i) {
        pb.push_back(UiNode("jiguang_" + Str(i), {filled}).Id(5260 + i));
        beams.push_back(5260 + i);
    }
    // These start states are the reverse of the show's end: the focus and the lit pearl begin
    // hidden and the door begins visible, so each later check sees a real change.
    pb.push_back(UiNode("jujiaodian").Id(5270).Active(false));
    pb.push_back(UiNode("baozhu_jihuo").Id(5271).Active(false));
    pb.push_back(UiNode("door").Id(5272));
    pb.push_back(UiNode("bigZheZhao").Id(5273).Active(false));
    const Obj palace = Panel("TC_Game4_3_DiGong_DH", kPalace,
                             Members({{"gameID", 5},
                                      {"jingwen_buttons", Refs(buttons)},
                                      {"jingwen_liang", Refs(lit)},
                                      {"huoju_modules", Refs(torches)},
                                      {"diaoxiang_dian", Refs(lights)},
                                      {"tieshuiImages", Refs(iron)},
                                      {"jiguangImages", Refs(beams)},
                                      {"jujiaodian", Ref(5270)},
                                      {"baozhu_jihuo", Ref(5271)},
                                      {"door", Ref(5272)},
                                      {"aT_TaskBase_jgsl", Ref(kTask10)},
                                      {"bigZheZhao", Ref(5273)}}),
                             pb);
    // The id sits on the task component, not on its node, and the palace's aT_TaskBase_jgsl refers
    // to it. Achievement 10 is also the slot that Visit asks about and that SetSlotDone(10) marks.
    const Obj task = Obj("Task_10").With(Comp("AT_TaskBase")
                                             .Id(kTask10)
                                             .Field("achievementID", 10)
                                             .Field("finishElement", Ref(kSou10)));
    return {pagoda, Souvenir("Souvenir_10", kSou10, "AT_CollectElement_JGSL_DH"), task,
            Panels({jigsaw, inside, palace})};
}

class PagodaTest : public dhgrotto::DHGrottoTest {
protected:
    void SetUp() override { DHGrottoTest::SetUp(); }
    // Loads the whole scene again and fetches the panels anew. A second call within one test plays
    // a later visit: the objects are back in their built state while the level record is kept, so
    // whatever differs from the first load comes from that record.
    void Visit(int pieces = 4) {
        LoadDH(PagodaObjects(pieces));
        jigsaw_ = Get<PinTu>("TC_Game4_1_PinTu_DH");
        inside_ = Get<TC_Game4_2_FengShaTa_DH>("TC_Game4_2_FengShaTa_DH");
        palace_ = Get<TC_Game4_3_DiGong_DH>("TC_Game4_3_DiGong_DH");
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on with null panels.
        ASSERT_TRUE(jigsaw_ && inside_ && palace_);
        // The task is set up only while its achievement is still open; a finished one is left as
        // loaded.
        if (!Level()->BaseIDGetAchieveIsComplete(10))
            if (auto* task = Get<AT_TaskBase>("Task_10")) task->InitTask();
    }
    // The number must match a panel's gameID: 3 for the jigsaw, 4 for the pagoda's inside, 5 for
    // the palace. The 0.4 s also carry the jigsaw past the 0.35 s after which its skip button
    // appears.
    void OpenGame(int gameID) {
        Level()->Click_OpenGamePanel(gameID);
        StepSeconds(0.4);
    }
    // The raw angle can be a hair off a quarter turn or be given as a positive equivalent, so the
    // tests pass it through QuarterTurns before comparing.
    float PieceAngle(int i) {
        return NodeAt("TC_Game4_1_PinTu_DH/main/pintu_" + Str(i))->LocalEulerAngles().z;
    }
    // The result tells whether the piece took the tap; a piece that is turning, or held still by a
    // skip, gives false.
    bool TapPiece(int i) { return Press("TC_Game4_1_PinTu_DH/main/pintu_" + Str(i)); }
    float Fill(const std::string& name) {
        return Get<engine::Image>("TC_Game4_3_DiGong_DH/main/" + name)->FillAmount();
    }

    // These point into the scene loaded last and are replaced by each Visit.
    PinTu* jigsaw_ = nullptr;
    TC_Game4_2_FengShaTa_DH* inside_ = nullptr;
    TC_Game4_3_DiGong_DH* palace_ = nullptr;
};

TEST_F(PagodaTest, TheDoorOpensOnItsFirstTapAndLaterVisitsEnterAtOnce) {
    Visit();
    EXPECT_FALSE(Shown("Pagoda/main/door_open"));
    Tap("Pagoda/main/content");
    StepSeconds(0.4);
    EXPECT_TRUE(Shown("Pagoda/main/door_open"));
    EXPECT_FALSE(Shown("Pagoda/main/door_closed"));
    EXPECT_FALSE(Shown("TC_Game4_2_FengShaTa_DH/main")) << "the first tap only opens the door";
    // The flag has to be in the record as soon as the door opens, since the second visit below has
    // nothing else to tell it that the door was opened.
    EXPECT_NE(LevelRecord().find(R"("isAlreadyOpenFengShaTa":"true")"), std::string::npos);
    Tap("Pagoda/main/content");
    StepSeconds(0.4);
    EXPECT_TRUE(Shown("TC_Game4_2_FengShaTa_DH/main"));

    Visit();
    // The scene was built again with door_open hidden, so an open door here can only come from the
    // record. One tap is then enough to enter.
    EXPECT_TRUE(Shown("Pagoda/main/door_open"));
    EXPECT_FALSE(Shown("Pagoda/main/door_closed"));
    Tap("Pagoda/main/content");
    StepSeconds(0.4);
    EXPECT_TRUE(Shown("TC_Game4_2_FengShaTa_DH/main"));
}

TEST_F(PagodaTest, TurningEveryPieceUprightSolvesTheJigsawAndOpensTheDoor) {
    Visit();
    // The scramble is drawn while the panel opens, so the seed must be set before OpenGame.
    engine::Random::SetSeed(3);
    OpenGame(3);
    // Pieces stand at -90 * a after the scramble; a taps of -90 more each
    // would be 4 - a taps to upright: tap each piece until it reads 0.
    std::vector<int> start = jigsaw_->directionArray;
    // A piece with a = 1 stands at -90 and reads as 3 quarter turns, hence 4 - a. The remainder
    // covers a = 0, where 4 must read as 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PinTu::QuarterTurns(PieceAngle(i)), (4 - start[i]) % 4) << "piece " << i;
    // The guard is shared by the four pieces. At most three taps each, 12 in all, are needed, so
    // 40 is reached only if a piece fails to turn, and the loop then ends instead of hanging.
    int guard = 0;
    for (int i = 0; i < 4; ++i) {
        while (PinTu::QuarterTurns(PieceAngle(i)) != 0 && ++guard < 40) {
            ASSERT_TRUE(TapPiece(i));
            EXPECT_FALSE(TapPiece(i)) << "no second turn while one runs";
            StepSeconds(0.35);
            // The record changes its meaning with the first turn. After the scramble it holds a,
            // for an angle of -90 * a; after a turn it holds the quarter turns of the landed
            // angle. A piece with a = 1 reads 3, and one tap takes it to -180, where record and
            // reading are both 2. Upright is 0 either way.
            EXPECT_EQ(jigsaw_->directionArray[i], PinTu::QuarterTurns(PieceAngle(i)))
                << "the record follows the landed angle";
        }
    }
    bool anyTurned = false;
    for (int a : start) anyTurned |= a != 0;
    // Which way this goes depends on the seed's draws. With at least one piece turned, the loop
    // above has already solved the jigsaw and this block must not tap again.
    if (!anyTurned) {
        // All upright from the start: the check waits for a turn's end.
        EXPECT_FALSE(SuccessOpen());
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(TapPiece(0));
            StepSeconds(0.35);
            EXPECT_EQ(SuccessOpen(), k == 3);
        }
    }
    ASSERT_TRUE(SuccessOpen());
    EXPECT_FALSE(Shown("TC_Game4_1_PinTu_DH/main/btn_Skip"));
    // The door opens once the success pop-up has run its time, and the jigsaw panel then needs a
    // moment more to close, so the two are checked 0.4 s apart.
    StepSeconds(3.3);
    EXPECT_TRUE(Shown("Pagoda/main/door_open"));
    EXPECT_NE(LevelRecord().find("isAlreadyOpenFengShaTa"), std::string::npos);
    StepSeconds(0.4);
    EXPECT_FALSE(Shown("TC_Game4_1_PinTu_DH/main"));
    // With the door open the next door tap enters the pagoda.
    Tap("Pagoda/main/content");
    StepSeconds(0.4);
    EXPECT_TRUE(Shown("TC_Game4_2_FengShaTa_DH/main"));
}

TEST_F(PagodaTest, AnAllUprightScrambleIsNotSolvedUntilATurnEnds) {
    Visit();
    // A seed whose first four draws of 0..3 are all 0.
    uint64_t seed = 1;
    // Each seed gets a fresh generator, so a draw that stops the chain early does no harm to the
    // next try. The upper bound is exclusive, which gives a chance of 1 in 256 per seed. The
    // search relies on the shared Random yielding the same draws as a generator with that seed.
    for (;; ++seed) {
        engine::RandomGenerator g(seed);
        if (g.Int(0, 4) == 0 && g.Int(0, 4) == 0 && g.Int(0, 4) == 0 && g.Int(0, 4) == 0) break;
    }
    engine::Random::SetSeed(seed);
    OpenGame(3);
    // The record has 16 entries even with four pieces, and the unused ones stay 0. This also
    // confirms that the seed found above really produced the upright scramble.
    ASSERT_EQ(jigsaw_->directionArray, std::vector<int>(16, 0));
    StepSeconds(1);
    EXPECT_FALSE(SuccessOpen());
    // Four taps take one piece through the readings 3, 2, 1 and 0, so only the last turn's end
    // finds every piece upright.
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(TapPiece(2));
        StepSeconds(0.35);
        EXPECT_EQ(SuccessOpen(), k == 3) << "after tap " << k + 1;
    }
}

TEST_F(PagodaTest, ASkipTurnsThePiecesBackAndOpensTheDoor) {
    Visit();
    engine::Random::SetSeed(5);
    OpenGame(3);
    EXPECT_TRUE(Shown("TC_Game4_1_PinTu_DH/main/btn_Skip")) << "shown 0.35 s after opening";
    ASSERT_TRUE(TapPiece(1));  // a turn under way when the skip lands
    // The ad's outcome has to be queued before the press that plays it.
    NextAd(AdResult::Completed);
    ASSERT_TRUE(Press("TC_Game4_1_PinTu_DH/main/btn_Skip"));
    StepSeconds(0.25);
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    EXPECT_FALSE(Shown("TC_Game4_1_PinTu_DH/main/btn_Skip"));
    EXPECT_FALSE(TapPiece(0)) << "pieces stay still during the turn back";
    // By 1.25 s after the press the pieces have landed, yet the pop-up is still to come; it
    // follows within the next 0.3 s.
    StepSeconds(1.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PinTu::QuarterTurns(PieceAngle(i)), 0) << i;
    EXPECT_FALSE(SuccessOpen());
    StepSeconds(0.3);
    EXPECT_TRUE(SuccessOpen());
    StepSeconds(3.3);
    EXPECT_TRUE(Shown("Pagoda/main/door_open"));
    // A tap was still turning a piece when the skip came, and its end must not bring a second
    // pop-up after the first has closed.
    StepSeconds(1);
    EXPECT_FALSE(SuccessOpen()) << "one success only";
}

TEST_F(PagodaTest, TheBrickStaysRemovedAndThePassageLeadsDownOncePerOpening) {
    Visit();
    OpenGame(4);
    const std::string main = "TC_Game4_2_FengShaTa_DH/main/";
    EXPECT_FALSE(Shown(main + "dizhuan_kai"));
    ASSERT_TRUE(Press(main + "dizhuan"));
    EXPECT_FALSE(Shown(main + "dizhuan"));
    EXPECT_TRUE(Shown(main + "dizhuan_kai"));
    EXPECT_NE(LevelRecord().find(R"("isAlreadOpenDiGong":"true")"), std::string::npos);
    ASSERT_TRUE(Press(main + "dizhuan_kai/tongdao"));
    EXPECT_FALSE(Press(main + "dizhuan_kai/tongdao")) << "used once per opening";
    // The change of panels has a gap: at 0.4 s the pagoda's inside has closed and the palace is
    // not yet open, and by 0.6 s it is.
    StepSeconds(0.4);
    EXPECT_FALSE(Shown("TC_Game4_2_FengShaTa_DH/main"));
    EXPECT_FALSE(Shown("TC_Game4_3_DiGong_DH/main"));
    StepSeconds(0.2);
    EXPECT_TRUE(Shown("TC_Game4_3_DiGong_DH/main"));

    // The next visit: the brick is gone from the start, the passage answers.
    Visit();
    // Checked before the panel is opened, so the brick's state must be restored at load and not on
    // opening.
    EXPECT_FALSE(Shown(main + "dizhuan"));
    EXPECT_TRUE(Shown(main + "dizhuan_kai"));
    OpenGame(4);
    EXPECT_TRUE(Press(main + "dizhuan_kai/tongdao"));
}

TEST_F(PagodaTest, TheStatueHeadIsBackOnceSlotEightIsDone) {
    Visit();
    EXPECT_FALSE(Shown("TC_Game4_2_FengShaTa_DH/main/head"));
    // The slot is marked between two loads, and the head is looked for only after the second one.
    SetSlotDone(8);
    Visit();
    EXPECT_TRUE(Shown("TC_Game4_2_FengShaTa_DH/main/head"));
}

TEST_F(PagodaTest, SixScripturesStartTheShowThatRevealsTheSouvenir) {
    Visit();
    OpenGame(5);
    const std::string main = "TC_Game4_3_DiGong_DH/main/";
    EXPECT_TRUE(Shown(main + "bigZheZhao"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Press(main + "jingwen_" + Str(i)));
    EXPECT_FALSE(Press(main + "jingwen_2")) << "a lit scripture does not answer";
    // The refused tap must not count. Otherwise five different scriptures plus a repeat would
    // reach six and start the show with one still dark.
    EXPECT_EQ(palace_->clickTimes, 5);
    EXPECT_FALSE(Shown(main + "huoju_0"));
    ASSERT_TRUE(Press(main + "jingwen_5"));
    EXPECT_TRUE(Shown(main + "huoju_0"));
    EXPECT_FALSE(Shown(main + "huoju_1"));
    StepSeconds(0.61);  // three torches, 0.2 s apart
    EXPECT_TRUE(Shown(main + "huoju_2"));
    // The iron's fills start after the torches and end at 0.75, not at full. The beams, the focus
    // and the souvenir come later still, so they must not show yet.
    StepSeconds(0.4 + 1.5 + 0.05);
    EXPECT_FLOAT_EQ(Fill("tieshui_0"), 0.75f);
    EXPECT_FLOAT_EQ(Fill("tieshui_1"), 0.75f);
    EXPECT_TRUE(Shown(main + "dian_0"));
    EXPECT_FALSE(Shown(main + "jujiaodian"));
    engine::Node* sou = NodeAt("Souvenir_10/main");
    EXPECT_FALSE(sou->ActiveSelf());
    StepSeconds(0.75);
    // The beams end at different amounts: 0.808 for beams 0 and 3, 0.849 for beam 1 and 0.842 for
    // beam 2. A single shared target would therefore fail here.
    EXPECT_FLOAT_EQ(Fill("jiguang_1"), 0.849f);
    EXPECT_FLOAT_EQ(Fill("jiguang_3"), 0.808f);
    EXPECT_TRUE(Shown(main + "jujiaodian"));
    EXPECT_TRUE(Shown(main + "baozhu_jihuo"));
    EXPECT_FALSE(Shown(main + "door"));
    EXPECT_TRUE(sou->ActiveSelf());

    // Reopened in the same visit, the palace stays lit.
    Press(main + "btn_Close");
    StepSeconds(0.5);
    OpenGame(5);
    // The panel must not reset its scriptures on opening, or the show could be played twice in one
    // visit.
    EXPECT_TRUE(Shown(main + "jingwen_0/liang"));
    EXPECT_FALSE(Press(main + "jingwen_0"));
    EXPECT_FLOAT_EQ(Fill("jiguang_0"), 0.808f);
}

TEST_F(PagodaTest, AFinishedPalaceStartsInItsFinalState) {
    // Marked before the load, so Visit leaves the task alone and the palace has to set its end
    // state without a single press.
    SetSlotDone(10);
    Visit();
    StepFrames(2);
    const std::string main = "TC_Game4_3_DiGong_DH/main/";
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Shown(main + "jingwen_" + Str(i) + "/liang"));
        EXPECT_FALSE(Press(main + "jingwen_" + Str(i)));
    }
    EXPECT_TRUE(Shown(main + "huoju_2"));
    EXPECT_TRUE(Shown(main + "dian_1"));
    EXPECT_FLOAT_EQ(Fill("tieshui_1"), 0.75f);
    EXPECT_FLOAT_EQ(Fill("jiguang_2"), 0.842f);
    EXPECT_TRUE(Shown(main + "baozhu_jihuo"));
    EXPECT_FALSE(Shown(main + "door"));
    EXPECT_FALSE(NodeAt("Souvenir_10/main")->ActiveSelf()) << "a taken souvenir stays away";
}

}  // namespace
