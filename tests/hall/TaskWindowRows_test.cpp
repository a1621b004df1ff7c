// The daily-task window on the game's own templates: the rows follow the
// day's tasks, each row's two columns claim on their own, and the VIP
// column refuses a player who is not VIP.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/TaskCFG.h"
#include "foundation/HallTimeService.h"
#include "hall/tasks/TaskIngAni.h"
#include "hall/tasks/TaskWindowController.h"
#include "hall/tasks/TaskWindowDoubleItem_Vip.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "platform/TaskProxy.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

using hallwindows::ToastTemplate;

class TaskWindowRowsTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        // The shipped files are copied in unchanged, so the field names and references under test
        // are those the game loads. The toast is a small template built in code.
        const auto shipped = qvtest::RepoRoot() / "content" / "templates";
        for (const char* key : {"HallRoom_TaskWindowController", "HallRoom_TaskItem"})
            Put(std::string("templates/") + key + ".json",
                qvtest::ReadFile(shipped / (std::string(key) + ".json")));
        PutWindow("Toast", ToastTemplate(1, 2, 3, 4));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_obj_TaskWindow = "HallRoom_TaskWindowController";
        factory_->_tipsPopUpsObj = "Hall/Toast";
        HallTimeService::Instance()->SetStartTime(1700028780);  // 2023-11-15
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        // One language is enough. Ids 20053 to 20056 become "ing0" to "ing3"; for example 20055 -
        // 20053 = 2 gives "ing2".
        texts->languages.resize(1);
        for (int id = 20053; id <= 20056; ++id)
            texts->languages[0].dynamicTextDic.Set(id, "ing" + std::to_string(id - 20053));
        // Ten ViewAD tasks of target 2: 100 gold normal; the VIP row draws
        // 300 gold for odd ids and 2 free-ad cards for even ones.
        TaskCFGDataAssset* table = CFGMananger::Instance()->GetGameCFG<TaskCFGDataAssset>();
        for (int id = 1; id <= 10; ++id) {
            TaskCFG row;
            row._taskID = id;
            row._taskType = TaskType::ViewAD;
            row._taskTargetCount = 2;
            // The id is part of the text, so a row's title shows which task it was filled from.
            row._taskDiscription = "看广告" + std::to_string(id);
            TaskRewardColdData normal, vip;
            // The three lists run in parallel: index 0 of each describes one reward. With a single
            // entry the draw has one possible outcome, so a test can work out the VIP reward from
            // the id.
            normal._taskRewardTypes = {TaskRewardType::Gold};
            normal._taskRewardCount = {100};
            normal._taskRewardProbability = {1};
            vip._taskRewardTypes = {id % 2 ? TaskRewardType::Gold : TaskRewardType::FreeADCard};
            vip._taskRewardCount = {id % 2 ? 300 : 2};
            vip._taskRewardProbability = {1};
            row.AddTaskGetType(TaskGetType::Normal, normal);
            row.AddTaskGetType(TaskGetType::Vip, vip);
            table->AddTask(row);
        }
    }

    TaskWindowController* Window() { return factory_->GetTaskWindow<TaskWindowController>(); }
    // Gives the rows on show. Rows that were made earlier and are now hidden stay in _itemViews,
    // which can be longer.
    std::vector<TaskWindowDoubleItemView*> Rows() {
        return Window()->_itemsController->ShownRows();
    }
    // Closes and opens again, as the task button does.
    void Reopen() {
        // Rows are filled when the window opens, so progress reported while it is open shows after
        // this. The first call in the row-count test closes a window that hasn't been opened yet,
        // which has to be harmless.
        Window()->CloseWindow();
        Window()->OpenWindow();
        StepFrames(1);
    }
    std::string Tip() { return factory_->GetTipsPopUpsWindow()->_infoContent->GetText(); }
    static std::string ButtonLabel(ATaskWindowDoubleItem* column) {
        return column->_buttonView->_tex_Label->GetText();
    }
    // Raises the click event directly, with no regard to whether the button is visible. This lets
    // a test tap a button that has already been hidden and check that nothing more is paid.
    static void Tap(ATaskWindowDoubleItem* column) {
        column->_buttonView->_button->Clicked().Invoke();
    }
    PlayerDataAsset& Player() { return data_->localSaveStruct.PlayerDataAsset; }
    TaskHotDataAsset& Tasks() { return data_->localSaveStruct._taskHotDataAsset; }
};

TEST_F(TaskWindowRowsTest, EachColumnClaimsOnItsOwnAndTheVipColumnWantsAVip) {
    ASSERT_TRUE(Window() && Window()->_itemsController);
    // Has to be set before the window opens, because the opening draws the tasks up to this limit.
    Window()->_maxItemCount = 2;
    Window()->OpenWindow();
    StepFrames(1);
    ASSERT_EQ(Rows().size(), 2u);
    TaskWindowDoubleItemView* row = Rows()[0];
    ATaskWindowDoubleItem* normal = row->_item_Normal.Get();
    ATaskWindowDoubleItem* vip = row->_item_Vip.Get();
    ASSERT_TRUE(normal && vip);
    // Which tasks are drawn is left to chance, so the id is read from the row, and the VIP
    // expectations further down branch on whether it is odd.
    const int id = row->_taskCfg->_taskID;
    EXPECT_EQ(row->_tex_Title->GetText(), "<<看广告" + std::to_string(id) + ">>");
    EXPECT_EQ(row->_tex_Process->GetText(), "0 / 2");
    EXPECT_EQ(normal->_tex_RewardShow->GetText(), "金币+100");
    EXPECT_EQ(ButtonLabel(normal), "未完成");
    EXPECT_TRUE(row->_obj_TaskIng->ActiveSelf());
    Tap(normal);
    EXPECT_EQ(Tip(), "任务还没有完成哦。");

    // Two views meet the target of 2. The texts catch up at the reopening, which falls on the same
    // day and so keeps the drawn tasks.
    TaskProxy::TriggerTask(TaskType::ViewAD, 2);
    Reopen();
    EXPECT_EQ(row->_tex_Process->GetText(), "2 / 2");
    EXPECT_EQ(ButtonLabel(normal), "领取");
    EXPECT_EQ(ButtonLabel(vip), "抽奖");
    EXPECT_FALSE(row->_obj_TaskIng->ActiveSelf());

    // Starts from zero, so the totals below are the rewards themselves.
    Player().goldCount = 0;
    Tap(normal);
    EXPECT_EQ(Player().goldCount, 100);
    EXPECT_FALSE(normal->_buttonView->IsShown());
    EXPECT_TRUE(normal->_img_GetReward->GetNode()->ActiveSelf());
    Tap(normal);  // taken: nothing more
    EXPECT_EQ(Player().goldCount, 100);

    // The refusal changes neither the saved state nor the label, so the draw is still open once
    // the player is VIP.
    Tap(vip);  // not VIP
    EXPECT_EQ(Tip(), "你还不是金牌代购哦，加油吧。");
    // Points at the saved record itself, so the state after the VIP claim can be read through it
    // without a second lookup.
    TaskHotDataItem* record = nullptr;
    ASSERT_TRUE(Tasks().GetTask(id, record));
    EXPECT_EQ(record->taskHotStateNormalVip, TaskHotState::Completed);
    EXPECT_EQ(ButtonLabel(vip), "抽奖");

    data_->localSaveStruct.vipDataAsset.SetBecameVIP(true);
    int& cards = data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising;
    // Changes the save behind the window's back. The card text was written at the opening and
    // still says 0, which shows that it doesn't follow the save live.
    cards = 1;
    engine::Text* cardText = Window()->_itemsController->_tex_freeADCardsCount.Get();
    ASSERT_TRUE(cardText);
    EXPECT_EQ(cardText->GetText(), "0");
    Tap(vip);
    EXPECT_EQ(record->taskHotStateNormalVip, TaskHotState::GetReward);
    EXPECT_FALSE(vip->_buttonView->IsShown());
    // Odd ids add 300 gold to the 100 already claimed, giving 400. Even ids add 2 cards to the 1
    // set above, giving 3.
    if (id % 2) {
        EXPECT_EQ(Player().goldCount, 400);
        EXPECT_EQ(vip->_tex_RewardShow->GetText(), "抽中了300金币");
    } else {
        EXPECT_EQ(cards, 3);
        EXPECT_EQ(vip->_tex_RewardShow->GetText(), "抽中了2张免广告卡");
        EXPECT_EQ(cardText->GetText(), "0");  // until the next opening
    }
    Reopen();  // the same day: no new draw, and the drawn reward still shows
    EXPECT_EQ(Rows()[0], row);
    EXPECT_EQ(row->_taskCfg->_taskID, id);
    EXPECT_FALSE(vip->_buttonView->IsShown());
    EXPECT_EQ(vip->_tex_RewardShow->GetText(), id % 2 ? "抽中了300金币" : "抽中了2张免广告卡");
    // The reopening refreshes the count: "3" after a card draw, or "1" when gold was drawn and the
    // cards were left alone.
    EXPECT_EQ(cardText->GetText(), std::to_string(cards));
}

TEST_F(TaskWindowRowsTest, RowsAreAddedOrHiddenByTheDaysTaskCount) {
    ASSERT_TRUE(Window());
    struct Day {
        int count;
        size_t rows;  // the table holds ten
    };
    // The longest list of rows seen so far, used to check that a position keeps its row object
    // from one day to the next.
    std::vector<TaskWindowDoubleItemView*> made;
    // The sequence makes three rows, adds two, hides three, then asks for twelve and gets ten,
    // because the table has no more.
    for (const Day& d : std::vector<Day>{{3, 3}, {5, 5}, {2, 2}, {12, 10}}) {
        SCOPED_TRACE(d.count);
        Tasks()._lastFlashTimeStamp = 20231114;  // a new day at the next opening
        Window()->_maxItemCount = d.count;
        Reopen();
        std::vector<TaskWindowDoubleItemView*> rows = Rows();
        ASSERT_EQ(rows.size(), d.rows);
        // A set drops duplicates, so its size equals the row count just when no task was drawn
        // twice.
        std::set<int> ids;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->_taskCfg->_taskID, Tasks()._taskRuntimeDataItems[i]._taskID);
            ids.insert(rows[i]->_taskCfg->_taskID);
            // Rows are reused by position.
            if (i < made.size()) {
                EXPECT_EQ(rows[i], made[i]);
            }
        }
        EXPECT_EQ(ids.size(), d.rows);
        // Replaced by a longer list and not by a shorter one. After the day with two rows it still
        // holds five, so the last day checks that the hidden rows come back in their old places.
        if (rows.size() > made.size()) made = rows;
    }
    // Ten views in total, not the 3 + 5 + 2 + 10 = 20 that making new rows for each day would
    // give.
    EXPECT_EQ(Window()->_itemsController->_itemViews.size(), 10u);
}

TEST_F(TaskWindowRowsTest, TheInProgressLabelCyclesItsFourTextsAndRestsWhenHidden) {
    Window()->_maxItemCount = 1;
    Window()->OpenWindow();
    StepFrames(2);
    ASSERT_EQ(Rows().size(), 1u);
    engine::Node* ing = Rows()[0]->_obj_TaskIng.Get();
    auto* ani = ing->GetComponent<TaskIngAni>();
    ASSERT_TRUE(ani && ani->_text);
    std::set<std::string> seen;
    // 44 steps of 0.05 seconds watch the label for 2.2 seconds, long enough for the four texts to
    // appear. The set ignores repeats and also catches a text that doesn't belong to the cycle.
    for (int i = 0; i < 44; ++i) {
        seen.insert(ani->_text->GetText());
        StepSeconds(0.05);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"ing0", "ing1", "ing2", "ing3"}));
    ing->SetActive(false);
    // The label may stop on whichever text it had reached, so the text is read after hiding and
    // compared with itself 0.7 seconds later.
    const std::string rest = ani->_text->GetText();
    StepSeconds(0.7);
    EXPECT_EQ(ani->_text->GetText(), rest);
}

}  // namespace
