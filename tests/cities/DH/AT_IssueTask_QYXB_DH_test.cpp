/*
 * Tests a request for three kinds of item whose text carries a running count for each kind. A tap
 * on the giver loads four text fragments, builds the counted text and opens the bubble; each item
 * tap then raises one count and rebuilds the text, and the third ends the task. The fragments must
 * be in the localization data before the giver is tapped, and the bar needs a free slot for the
 * task to start.
 */
#include "cities/DH/AT_IssueTask_QYXB_DH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "level/bar/PassCollectItem.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/DH/DHSmallFixture.h"

namespace {

namespace sb = qvtest::scene;
using tasktest::Element;

// The objects refer to each other by id: items 41 to 43, souvenir 48 and giver 49 are the numbers
// the task's fields name, so a changed id must be changed in both places.
std::vector<sb::Obj> Sachet() {
    std::vector<sb::Obj> objects;
    for (int i = 0; i < 3; ++i)
        objects.push_back(
            Element("Item4_" + std::to_string(i), "AT_TaskItem", 41 + i,
                    sb::Members({{"chatStr", ""}, {"taskItemName", "料" + std::to_string(i)}})));
    objects.push_back(Element("Sou4", "AT_CollectElement", 48));
    objects.push_back(Element("Giver4", "AT_TriggerElement", 49, sb::Members({{"chatStr", ""}}),
                              {tasktest::HeadIcon()}));
    objects.push_back(sb::Obj("Task4").With(sb::Comp("AT_IssueTask_QYXB_DH")
                                                .Id(40)
                                                .Field("achievementID", 4)
                                                .Field("ATelements", sb::Refs({41, 42, 43}))
                                                .Field("finishElement", sb::Ref(48))
                                                .Field("triggerEle", sb::Ref(49))
                                                .Field("isShowCount", false)
                                                .Field("chatOffset", 1)));
    return objects;
}

class QYXBTest : public dhsmall::DHSmallTest {
protected:
    void Load(int barSlots = 3) {
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        // The localization data comes from a shared instance, so a language is added only when
        // there is none; the four fragments are then written at ids 0 to 3.
        if (texts->languages.empty()) texts->languages.resize(1);
        const char* parts[] = {"需要艾草", "、丁香", "和彩线", "，谢谢！"};
        for (int id = 0; id < 4; ++id) texts->languages[0].dynamicTextDic.Set(id, parts[id]);
        LoadDH(Sachet(), barSlots);
        task_ = Get<AT_IssueTask_QYXB_DH>("Task4");
        ASSERT_TRUE(task_);
        task_->InitTask();
    }
    void Tap(const std::string& node) { Get<IElmement>(node)->ElementContent()->Click(false); }
    // Builds the expected text: each of the first three fragments is followed by its coloured
    // count. Counts(0, 1, 0) therefore holds 0/1, 1/1 and 0/1, and the whole is cut into lines
    // once.
    static std::string Counts(int a, int b, int c) {
        auto n = [](int k) { return PXUtils::AddRichColor(std::to_string(k) + "/1", "8C1111"); };
        return StrCutLine("需要艾草" + n(a) + "、丁香" + n(b) + "和彩线" + n(c) + "，谢谢！");
    }
    ATTriggerChatModel* Bubble() { return task_->chatModel.Get(); }

    AT_IssueTask_QYXB_DH* task_ = nullptr;
};

TEST_F(QYXBTest, TheRequestCountsEachKindAndTheBubbleKeepsItsOwnLines) {
    Load();
    Tap("Giver4");
    ASSERT_TRUE(task_->isTaskTrigger);
    EXPECT_EQ(task_->info, (std::vector<std::string>{"需要艾草", "、丁香", "和彩线", "，谢谢！"}));
    EXPECT_EQ(task_->triggerChatStr, Counts(0, 0, 0));
    ASSERT_TRUE(Bubble());
    EXPECT_EQ(Bubble()->chatOffset, ChatOffset::mid) << "mid, whatever the task's offset";
    StepSeconds(0.1);
    EXPECT_EQ(task_->GetNowChatStr(), Counts(0, 0, 0)) << "not cut again by the bubble";
    EXPECT_EQ(Get<AT_TaskItem>("Item4_1")->controller.Get(), task_);

    // The middle item is found first, so a count kept by order of finding would land in the first
    // place and not in the second.
    Tap("Item4_1");
    EXPECT_EQ(task_->count_ele, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(task_->nowCount, 1);
    EXPECT_EQ(task_->GetNowChatStr(), Counts(0, 1, 0));
    // With its box off the item takes no further taps, so no kind can go above 1/1.
    EXPECT_FALSE(Get<IElmement>("Item4_1")->ElementContent()->Box2D()->Enabled())
        << "an item is found once";
    EXPECT_TRUE(Get<AT_TaskItem>("Item4_1")->isShowTipsEffect) << "the hint flag stays";

    Tap("Item4_0");
    Tap("Item4_2");
    EXPECT_EQ(task_->GetNowChatStr(), Counts(1, 1, 1));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(bar_->items[0]->GetItemBase(), task_);
}

TEST_F(QYXBTest, ARefusedGiverTapKeepsTheOldTextsAndStartsNothing) {
    // With no bar slot the task cannot be taken on. The refusal must come before the fragments are
    // loaded and the bubble is made.
    Load(0);
    Tap("Giver4");
    EXPECT_FALSE(task_->isTaskTrigger);
    EXPECT_TRUE(task_->info.empty());
    EXPECT_EQ(task_->chatModel.Get(), nullptr);
}

TEST_F(QYXBTest, MissingFragmentsReadAsEmptyAndABadIndexCountsNothing) {
    Load();
    task_->info = {"只有一段"};
    // The valid indexes are 0 to 2, so 5 must leave all the counts at zero and write nothing past
    // the array.
    task_->SetTaskInfo(5);
    EXPECT_EQ(task_->count_ele, (std::array<int, 3>{0, 0, 0}));
    task_->SetTaskInfo(2);
    auto n = [](int k) { return PXUtils::AddRichColor(std::to_string(k) + "/1", "8C1111"); };
    // Only the first fragment exists and the other three read as empty, so the text is that
    // fragment followed by 0/1, 0/1 and 1/1.
    EXPECT_EQ(task_->triggerChatStr, StrCutLine("只有一段" + n(0) + n(0) + n(1)));
}

}  // namespace
