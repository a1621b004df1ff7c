// The item lists with a counted request and the small tasks: the toy
// trail, the masked brother and the narrow bubble.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/TWG/AT_IssueTask_HRJZ_TWG.h"
#include "cities/TWG/AT_IssueTask_LDMB_TWG.h"
#include "cities/TWG/AT_IssueTask_NMJ_TWG.h"
#include "cities/TWG/AT_IssueTask_YFMBZ_TWG.h"
#include "foundation/PXUtils.h"
#include "level/tasks/AT_CountedRequestTask.h"
#include "tests/cities/TWG/TWGPuzzleFixture.h"

namespace {

using twgpuzzle_test::TWGPuzzleTest;

class SmallTasksTest : public TWGPuzzleTest {
protected:
    void SetUp() override {
        TWGPuzzleTest::SetUp();
        LoadTWG();
    }
    // Reads the item's line as it is now, so the same call before and after a tap shows a change.
    std::string Line(int slot, int i) { return Get<AT_TaskItem>(TaskItem(slot, i))->chatStr; }
};

// Requests are wrapped to the width of the bubble, so breaks can fall inside a sentence. They are
// taken out of a copy, and the task's own text stays as it is.
std::string WithoutBreaks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
    return s;
}

struct ListCase {
    // The request's texts have consecutive numbers starting at firstText, with one counter between
    // each two.
    int slot, firstText;
    std::vector<int> taps;
    std::vector<std::string> counters;  // in sentence order
};

class ItemListTest : public SmallTasksTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ItemListTest, EachListCountsItsItemsUnderTheirOwnNameInTheRequest) {
    const ListCase& c = GetParam();
    auto* task = Get<AT_CountedRequestTask>(TaskPath(c.slot));
    ASSERT_TRUE(task);
    Ask(TaskGiver(c.slot));
    for (int i : c.taps) Tap(TaskItem(c.slot, i));
    std::string want;
    // There is one text more than there are counters, hence the <=. Slot 7 joins text 618, "1/2",
    // text 619, "1/3" and text 620.
    for (size_t k = 0; k <= c.counters.size(); ++k) {
        want += Text(c.firstText + static_cast<int>(k));
        // The colour markup is part of the compared string, so a counter in another colour fails
        // as well.
        if (k < c.counters.size()) want += PXUtils::AddRichColor(c.counters[k], "8C1111");
    }
    EXPECT_EQ(WithoutBreaks(task->triggerChatStr), want);
}

// The taps leave each list partly done and raise chosen counters. In slot 7, items 0 and 2 belong
// to different names, so each name goes up by one; in slot 8, items 2 and 3 share a name, which
// reaches 2/2.
INSTANTIATE_TEST_SUITE_P(
    Lists, ItemListTest,
    ::testing::Values(ListCase{5, 606, {3}, {"1/1", "0/1", "0/1", "0/1"}},  // item 3 named first
                      ListCase{6, 614, {1}, {"0/1", "1/1", "0/1"}},
                      ListCase{7, 618, {0, 2}, {"1/2", "1/3"}},
                      // items 2-3 are the frontlet, named first
                      ListCase{8, 600, {2, 3}, {"2/2", "0/2", "0/2"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        // GoogleTest takes letters, digits and underscores in these names and needs them to be
        // unique, so the slot number is enough.
        return "slot" + std::to_string(info.param.slot);
    });

// The found/needed counters of a request, in sentence order.
std::vector<int> FoundCounts(const std::string& text) {
    // Breaks go first, since one could fall inside a counter and hide it from the search below.
    const std::string request = WithoutBreaks(text);
    std::vector<int> found;
    // A counter stands right after the '>' that closes its colour tag, so each '>' is tried in
    // turn. From ">2/3" the result is 2.
    for (size_t at = request.find('>'); at != std::string::npos; at = request.find('>', at + 1)) {
        const size_t slash = request.find('/', at);
        // Skips a '>' with no digits before the slash, which std::stoi would throw on, one with no
        // slash after it, and one where other characters come before the slash, as after a closing
        // tag.
        if (slash == at + 1 || slash == std::string::npos ||
            request.find_first_not_of("0123456789", at + 1) != slash)
            continue;
        found.push_back(std::stoi(request.substr(at + 1, slash - at - 1)));
    }
    return found;
}

struct NamedList {
    int slot;
    std::vector<std::string> names;  // the counters' item names, in sentence order
};

class ItemNameTest : public SmallTasksTest, public ::testing::WithParamInterface<NamedList> {};

// What rises when a player taps an item must be the counter of the thing the
// item is called.
TEST_P(ItemNameTest, EachItemRaisesTheCounterOfItsOwnName) {
    const NamedList& c = GetParam();
    auto* task = Get<AT_CountedRequestTask>(TaskPath(c.slot));
    ASSERT_TRUE(task);
    Ask(TaskGiver(c.slot));
    std::vector<int> before = FoundCounts(task->triggerChatStr);
    // Later steps use one index for counters and names, so both lists must have the same length.
    ASSERT_EQ(before.size(), c.names.size()) << task->triggerChatStr;
    for (size_t i = 0; i < task->ATelements.size(); ++i) {
        // The name is read from the scene's item, while the raised counter is found from the
        // request's text. The two are authored apart, and this test holds them together.
        const std::string name =
            Get<AT_TaskItem>(TaskItem(c.slot, static_cast<int>(i)))->taskItemName;
        Tap(TaskItem(c.slot, static_cast<int>(i)));
        const std::vector<int> after = FoundCounts(task->triggerChatStr);
        ASSERT_EQ(after.size(), before.size());
        // Stays in place when no counter rises, so the failure message says that the tap had no
        // effect.
        std::string raised = "<none>";
        for (size_t k = 0; k < after.size(); ++k)
            if (after[k] > before[k]) raised = c.names[k];
        EXPECT_EQ(raised, name) << "item " << i;
        // Each tap is compared with the state just before it, not with the fresh request.
        before = after;
    }
}

// The names follow the request's sentence, not the items' order: in slot 5 the first name belongs
// to item 3.
INSTANTIATE_TEST_SUITE_P(Lists, ItemNameTest,
                         ::testing::Values(NamedList{5, {"兰花", "迎客松", "孔雀", "仙鹤"}},
                                           NamedList{6, {"紫衣阿姨", "红衣阿姨", "橘衣阿姨"}},
                                           NamedList{7, {"竹帘", "舂桶"}},
                                           NamedList{8, {"当卢模型", "编钟模型", "鱼雁宫灯模型"}}),
                         [](const ::testing::TestParamInfo<NamedList>& info) {
                             return "slot" + std::to_string(info.param.slot);
                         });

TEST_F(SmallTasksTest, ThePaperScreenAppearsOnlyWhenTheToolsAreFound) {
    auto* task = Get<AT_IssueTask_YFMBZ_TWG>(TaskPath(7));
    Ask(TaskGiver(7));
    // The list needs five items, 2 and 3 under its two names. Four leave it open, and the fifth
    // completes the task and shows the object.
    for (int i = 0; i < 4; ++i) Tap(TaskItem(7, i));
    EXPECT_FALSE(task->showObj->ActiveSelf());
    Tap(TaskItem(7, 4));
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_TRUE(task->showObj->ActiveSelf());
}

TEST_F(SmallTasksTest, TheToyTrailGoesFromPersonToPersonAndTheyThenSayTheirOwnLines) {
    auto* task = Get<AT_IssueTask_HRJZ_TWG>(TaskPath(9));
    // Read before the request, which already replaces item 0's line with a hint.
    const std::string own0 = Line(9, 0), own1 = Line(9, 1);
    Ask(TaskGiver(9));
    EXPECT_EQ(Line(9, 0), Text(604));
    EXPECT_EQ(Line(9, 1), own1);
    // Out of turn: this tap must neither count nor bring out item 2.
    Tap(TaskItem(9, 1));
    EXPECT_FALSE(task->isClick[0] || task->isClick[1]) << "item 1 waits for item 0";
    EXPECT_FALSE(ShownAt(TaskItem(9, 2)));
    Tap(TaskItem(9, 0));
    // The short wait makes the second tap on item 0 a separate one, which must not count as the
    // tap on item 1.
    StepSeconds(0.2);
    Tap(TaskItem(9, 0));
    EXPECT_TRUE(task->isClick[0]);
    EXPECT_FALSE(task->isClick[1]) << "item 0 twice advances once";
    EXPECT_EQ(Line(9, 1), Text(605));
    Tap(TaskItem(9, 1));
    // The last item takes taps once item 1 has been visited in its turn.
    ASSERT_TRUE(BoxOn(TaskItem(9, 2)));
    Tap(TaskItem(9, 2));
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_EQ(Line(9, 0), own0);
    EXPECT_EQ(Line(9, 1), own1);
}

TEST_F(SmallTasksTest, ATimeOutOnTheTrailGivesThePeopleTheirLinesBack) {
    auto* task = Get<AT_IssueTask_HRJZ_TWG>(TaskPath(9));
    const std::string own0 = Line(9, 0), own1 = Line(9, 1);
    Ask(TaskGiver(9));
    Tap(TaskItem(9, 0));
    Tap(TaskItem(9, 1));
    // By now the trail has changed people's lines and opened item 2, so the time-out has all of
    // that to undo.
    task->TaskTimeOut();
    EXPECT_EQ(Line(9, 0), own0);
    EXPECT_EQ(Line(9, 1), own1);
    EXPECT_FALSE(BoxOn(TaskItem(9, 2)));
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(9, "WMark"));
}

TEST_F(SmallTasksTest, AWrongHidingPlaceFailsTheTryAndARetryKeepsThePlace) {
    auto* task = Get<AT_IssueTask_NMJ_TWG>(TaskPath(10));
    Ask(TaskGiver(10));
    // Set after the request, so the test and not a draw decides the hiding place: item 0 is wrong
    // and item 2 is right.
    task->tempIndex = 2;
    Tap(TaskItem(10, 0));
    // One wrong guess closes the other places too, until a retry opens them again.
    EXPECT_FALSE(BoxOn(TaskItem(10, 1)));
    EXPECT_EQ(Line(10, 0), Text(611));
    StepSeconds(0.4);
    EXPECT_EQ(CloseFailure(0, kNoRetry), Text(613));
    ASSERT_TRUE(Again()->IsOpen());
    Retry();
    EXPECT_TRUE(BoxOn(TaskItem(10, 1)));
    // The retry draws no new place, so what the player learned from the wrong guess still holds.
    EXPECT_EQ(task->tempIndex, 2);
    const engine::Vec3 before = At(TaskItem(10, 2))->Position();
    // The right place needs two taps: the first shifts it by 0.2 along x, the second reveals the
    // brother and completes the task.
    Tap(TaskItem(10, 2));
    EXPECT_NEAR(At(TaskItem(10, 2))->Position().x - before.x, 0.2f, 1e-3f);
    EXPECT_FALSE(task->isTaskEnd);
    EXPECT_FALSE(ShownAt("task_10/TWG_Brother"));
    Tap(TaskItem(10, 2));
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_TRUE(ShownAt("task_10/TWG_Brother"));
}

TEST_F(SmallTasksTest, TheNarrowGiverCutsItsRequestIntoLinesOfSeven) {
    auto* task = Get<AT_IssueTask_LDMB_TWG>(TaskPath(11));
    Ask(TaskGiver(11));
    // The bubble's model is there once the giver has been asked; the check keeps the next line
    // from using a null pointer.
    ASSERT_TRUE(task->chatModel);
    EXPECT_EQ(task->chatModel->oneLineMaxStrCount, 7);
}

}  // namespace
