// The wandering figure and the level record that keeps its finds: the
// count read as the level loaded, the record written after each find, the
// place shown for a saved count, and the giver after the sixth.
#include <gtest/gtest.h>

#include <string>

#include "cities/CQ/AT_IssueTask_LSWO_CQ.h"
#include "cities/CQ/LevelSceneMananger_CQ.h"
#include "level/LevelInfoStore.h"
#include "tests/cities/CQ/CQSceneFixture.h"

namespace {

using cqscene::CQSceneTest;

constexpr int kSlot = AT_IssueTask_LSWO_CQ::kSlot;

TEST(CQClickCount, ARecordTextReadsAsItsCountAndEverythingElseAsZero) {
    struct Case {
        const char* text;
        int count;
    };
    // The count is accepted as a quoted number and as a plain one. A negative value, letters, text
    // that does not parse and an array in place of an object must all give 0, so that a damaged
    // record starts the search from the first place.
    const Case cases[] = {
        {"", 0},
        {R"({"other":"kept"})", 0},
        {R"({"clickCount":"4"})", 4},
        {R"({"clickCount":6,"other":"x"})", 6},
        {R"({"clickCount":"-1"})", 0},
        {R"({"clickCount":"abc"})", 0},
        {"not a record", 0},
        {R"(["clickCount"])", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelSceneMananger_CQ::ReadCount(c.text), c.count) << c.text;
}

class CQFigure : public CQSceneTest {
protected:
    // May be called several times in a test. Each call makes a new visit and looks up both
    // pointers again, so nothing kept from the earlier visit is used.
    void Load(const std::string& record, std::initializer_list<int> finished = {}) {
        Visit(finished, record);
        task_ = TaskAt<AT_IssueTask_LSWO_CQ>(kSlot);
        level_ = Get<LevelSceneMananger_CQ>("LevelMgr");
        ASSERT_TRUE(task_ && level_);
    }
    // The places shown now, by place number 1..6.
    std::string Shown() {
        std::string out;
        for (int n = 1; n <= 6; ++n)
            if (ShownAt(Item(kSlot, n))) out += std::to_string(n);
        return out;
    }

    AT_IssueTask_LSWO_CQ* task_ = nullptr;
    LevelSceneMananger_CQ* level_ = nullptr;
};

TEST_F(CQFigure, ASavedCountShowsTheNextPlaceAndEachFindIsStoredAtOnce) {
    struct Case {
        const char* record;
        std::string shown;  // places shown after the load
        bool giver;
    };
    // A saved count n shows place n+1: a record of 3 gives place 4. At 6 no place is left and the
    // giver stands there instead.
    const Case cases[] = {
        {"", "1", false},
        {R"({"clickCount":"3"})", "4", false},
        {R"({"clickCount":"5","other":"kept"})", "6", false},
        {R"({"clickCount":"6"})", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Load(c.record);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(ShownAt(Giver(kSlot)), c.giver);
        // With all six found there is nothing to tap, so this case ends with the giver check.
        if (c.shown.empty()) continue;
        const int place = c.shown[0] - '0';
        ASSERT_TRUE(TapOn(Item(kSlot, place)));
        StepSeconds(0.1);
        EXPECT_EQ(task_->ItemAt(place)
                      ->GetNode()
                      ->GetComponentInChildren<engine::SkeletonPlayer>(true)
                      ->AnimationName(),
                  "danchu");
        // The first tap has used up this showing. A second one that counted would push the stored
        // number ahead of the place.
        EXPECT_FALSE(TapOn(Item(kSlot, place))) << "one find a showing";
        StepSeconds(1.5);
        // Finding place 4 stores "4", while GetData still returns the 3 that was read at the load.
        EXPECT_EQ(LevelInfoStore::Get(cqscene::kCityID, "clickCount"), std::to_string(place));
        EXPECT_EQ(Shown(), place < 6 ? std::to_string(place + 1) : "");
        EXPECT_EQ(ShownAt(Giver(kSlot)), place == 6);
        // The count read at the load does not change within the visit.
        EXPECT_EQ(level_->GetData(), place - 1);
        if (std::string(c.record).find("other") != std::string::npos)
            EXPECT_EQ(LevelInfoStore::Get(cqscene::kCityID, "other"), "kept")
                << "the store keeps the record's other members";
    }
}

TEST_F(CQFigure, SixFindsInOneVisitBringTheGiverWhoseRequestOpensTheChase) {
    Load("");
    for (int n = 1; n <= 6; ++n) {
        ASSERT_TRUE(TapOn(Item(kSlot, n))) << n;
        // Long enough for the find to be stored and the next place to appear; a shorter step could
        // tap a place that is not shown yet.
        StepSeconds(1.6);
    }
    EXPECT_EQ(Record(), R"({"clickCount":"6"})");
    ASSERT_TRUE(ShownAt(Giver(kSlot)));
    Ask(kSlot, 0.1);
    EXPECT_TRUE(task_->isTriggerTask);
    // Item 0 is the companion who speaks, not a place to find, which is why the places are
    // numbered from 1.
    EXPECT_EQ(Get<ChatElement>(Item(kSlot, 0))->chatStr, Text(AT_IssueTask_LSWO_CQ::kSpeechText))
        << "the companion speaks at once";
    // Too early for the chase: the request starts after 2 s and lasts 2.4 s, so the panel is due
    // at about 4.4 s, inside the 6 s allowed below.
    EXPECT_FALSE(PanelShown("Game4_LSWO_CQ"));
    // 2 s to the request, which shows 2.4 s; its end opens the chase.
    EXPECT_TRUE(StepUntil([&] { return PanelShown("Game4_LSWO_CQ"); }, 6));
}

TEST_F(CQFigure, AFinishedSlotShowsNoPlaceAndNoGiver) {
    // The saved count of 2 would show place 3 in an open slot. The finished slot takes precedence
    // over it.
    Load(R"({"clickCount":"2"})", {kSlot});
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(ShownAt(Giver(kSlot)));
}

}  // namespace
