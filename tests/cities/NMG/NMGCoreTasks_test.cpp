// Inner Mongolia's picture-uncovering hunts (slots 3 and 7), the shopping
// lists (11 and 12), the talking horse and the chests, in the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/NMG/AT_Game_NMG.h"
#include "cities/NMG/AT_IssueTask_BYH_NMG.h"
#include "cities/NMG/AT_IssueTask_MGHP_NMG.h"
#include "cities/NMG/AT_IssueTask_MGWW_NMG.h"
#include "cities/NMG/AT_IssueTask_MTQ_NMG.h"
#include "cities/NMG/ChatElement_Item_NMG.h"
#include "tests/cities/NMG/NMGSceneFixture.h"

namespace {

// Elements are named by their path in the scene, and taps are followed by stepped time so that
// results are read after the scene has run on. Each test sets the finished slots first and loads
// the scene after that, so the tasks come up in the state the test needs.
class NMGCoreTasks : public nmgscene::NMGSceneTest {
protected:
    void TapAndWait(const std::string& element, double seconds = 0.5) {
        Tap(element);
        StepSeconds(seconds);
    }
    // Which pieces of the picture under `parent` show, in child order.
    static std::vector<bool> Pieces(const std::string& parent) {
        std::vector<bool> out;
        engine::Node* p = At(parent);
        // A missing parent gives an empty list, which equals none of the three-piece lists
        // expected below, so a wrong path shows up as a failure.
        for (int i = 0; p && i < p->ChildCount(); ++i) out.push_back(p->GetChild(i)->ActiveSelf());
        return out;
    }
    // Searches the whole event list, so it cannot tell a new report from an older one; a caller
    // that needs the difference takes a reading before its tap.
    bool Reported(const std::string& event) const {
        for (const std::string& e : Events())
            if (e == event) return true;
        return false;
    }
    // The coloured counters of a request, in order, its line breaks dropped.
    static std::vector<std::string> Counters(std::string text) {
        std::erase(text, '\n');
        std::vector<std::string> out;
        const std::string close = "</color>";
        for (size_t end = text.find(close); end != std::string::npos;
             end = text.find(close, end + 1)) {
            // The counter lies between the nearest '>' before the closing tag and the tag itself.
            // In "<color=red>0/1</color>" the closing tag starts at 14 and the '>' is at 10, so
            // three characters from 11 are taken: "0/1".
            const size_t open = text.rfind('>', end);
            out.push_back(text.substr(open + 1, end - open - 1));
        }
        return out;
    }
};

TEST_F(NMGCoreTasks, EachFindUncoversTheNextPieceAndThePictureIsWholeWithTheLastFind) {
    struct Case {
        int slot;
        const char* pieces;
    };
    for (const Case& c : std::vector<Case>{{3, "pieces_3"}, {7, "pieces_7"}}) {
        SCOPED_TRACE(c.slot);
        Finished({});
        LoadNMG();
        auto* task = Get<AT_IssueTask>("task_" + std::to_string(c.slot));
        ASSERT_TRUE(task);
        EXPECT_EQ(Pieces(c.pieces), std::vector<bool>(3, false));
        TapAndWait("giver_" + std::to_string(c.slot));
        // The items are taken in the order 2, 0, 1 to tell the count of finds from the item's
        // number. If item 2 uncovered piece 2, the list would read false, false, true here.
        TapAndWait(Item(c.slot, 2), 1.5);
        EXPECT_EQ(Pieces(c.pieces), (std::vector<bool>{true, false, false})) << "in child order";
        TapAndWait(Item(c.slot, 0), 1.5);
        EXPECT_FALSE(task->isTaskEnd);
        EXPECT_EQ(Pieces(c.pieces), (std::vector<bool>{true, true, false}));
        TapAndWait(Item(c.slot, 1), 1.5);
        EXPECT_TRUE(task->isTaskEnd);
        EXPECT_EQ(Pieces(c.pieces), std::vector<bool>(3, true));
    }
}

TEST_F(NMGCoreTasks, AFinishedHuntShowsItsWholePictureFromTheStart) {
    Finished({3, 7});
    LoadNMG();
    EXPECT_EQ(Pieces("pieces_3"), std::vector<bool>(3, true));
    EXPECT_EQ(Pieces("pieces_7"), std::vector<bool>(3, true));
    // This flag is set for a hunt loaded as finished and also for one lost to a decoy, so by
    // itself it does not tell a win from a loss.
    EXPECT_TRUE(Get<AT_IssueTask_BYH_NMG>("task_7")->gameOver);
}

TEST_F(NMGCoreTasks, ADecoyFailsTheWeddingOnlyWhileItRuns) {
    enum class Before { NotStarted, Running, Completed, TimedOut };
    struct Case {
        const char* name;
        Before before;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"before the giver is asked", Before::NotStarted, false},
        {"while it runs", Before::Running, true},
        {"after its completion", Before::Completed, false},
        {"after it timed out", Before::TimedOut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finished({});
        LoadNMG();
        auto* task = Get<AT_IssueTask_BYH_NMG>("task_7");
        ASSERT_TRUE(task);
        // The other three states all start from a request that was made; completion and time-out
        // are then reached from the running task.
        if (c.before != Before::NotStarted) TapAndWait("giver_7");
        if (c.before == Before::Completed)
            for (int i = 0; i < 3; ++i) TapAndWait(Item(7, i), 1.5);
        if (c.before == Before::TimedOut) task->TaskTimeOut();  // what the bar's countdown calls
        // A report that was in the list before the tap must not count as this tap's failure. The
        // running case in turn needs the list to be free of it beforehand.
        const bool failedBefore = Reported("jnp_sb_n 67");
        TapAndWait("decoys_7/decoy_7_0");
        EXPECT_EQ(Failure()->IsOpen(), c.fails);
        EXPECT_EQ(Reported("jnp_sb_n 67") && !failedBefore, c.fails);
        if (!c.fails) continue;
        EXPECT_TRUE(task->IsTaskOver());
        EXPECT_TRUE(task->gameOver);
        StepSeconds(2.1);
        Failure()->CloseWindw();
        StepSeconds(0.5);
        // The hunt is already lost, so a second decoy must open neither the failure pop-up nor the
        // try-again one.
        TapAndWait("decoys_7/decoy_7_1");
        EXPECT_FALSE(Failure()->IsOpen()) << "one failure";
        EXPECT_FALSE(Again()->IsOpen()) << "no retry offer";
    }
}

TEST_F(NMGCoreTasks, AShoppingListCountsEachThingBehindItsNameAndEndsWithTheFifth) {
    struct Case {
        int slot;
        int counterOfItem0;  // in the request's order
    };
    // The request names the things in another order than the items are numbered: item 0 moves the
    // fourth counter of slot 11 and the third of slot 12.
    for (const Case& c : std::vector<Case>{{11, 3}, {12, 2}}) {
        SCOPED_TRACE(c.slot);
        Finished({});
        LoadNMG();
        auto* task = Get<AT_CountedRequestTask>("task_" + std::to_string(c.slot));
        ASSERT_TRUE(task);
        TapAndWait("giver_" + std::to_string(c.slot));
        EXPECT_EQ(Counters(task->triggerChatStr), std::vector<std::string>(5, "0/1"));
        TapAndWait(Item(c.slot, 0), 1.5);
        std::vector<std::string> want(5, "0/1");
        // For slot 11 the expected list becomes 0/1, 0/1, 0/1, 1/1, 0/1, so a counter placed
        // behind the wrong name fails the comparison.
        want[c.counterOfItem0] = "1/1";
        EXPECT_EQ(Counters(task->triggerChatStr), want) << task->triggerChatStr;
        // The end flag is read before each of the four remaining taps, so the task must still be
        // open with one, two, three and four things found.
        for (int i = 1; i < 5; ++i) {
            EXPECT_FALSE(task->isTaskEnd);
            TapAndWait(Item(c.slot, i), 1.5);
        }
        EXPECT_TRUE(task->isTaskEnd);
        EXPECT_EQ(Counters(task->triggerChatStr), std::vector<std::string>(5, "1/1"));
    }
}

TEST_F(NMGCoreTasks, TheHorseKeepsItsOwnLineAndEachChestShowsThePropDrawnForIt) {
    Finished({});
    // A fixed seed makes the draw of the props the same on each run.
    LoadNMG(7);
    auto* horse = Get<ChatElement_Item_NMG>("horse_nmg");
    ASSERT_TRUE(horse);
    EXPECT_EQ(horse->chatStr, "我的小马跑得最快！") << "not the localized line of its id";
    TapAndWait("horse_nmg", 0.1);
    EXPECT_TRUE(horse->isShowingChat);

    auto* chests = Get<AT_Game_NMG>("chests_nmg");
    ASSERT_TRUE(chests);
    // The props and both position lists share the chest's index: prop i starts at poss1[i] and,
    // once chest i is tapped, stands at poss2[i] in full size.
    for (size_t i = 0; i < chests->props.size(); ++i) {
        SCOPED_TRACE(i);
        engine::Node* prop = chests->props[i].Get();
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->LocalPosition().x, chests->poss1[i].x);
        TapAndWait("chests_nmg/chest_nmg_" + std::to_string(i), 0.6);
        EXPECT_FALSE(ShownAt("chests_nmg/chest_nmg_" + std::to_string(i) + "/main/content"));
        EXPECT_FLOAT_EQ(prop->LocalPosition().x, chests->poss2[i].x);
        EXPECT_FLOAT_EQ(prop->LocalScale().x, 1);
    }
}

}  // namespace
