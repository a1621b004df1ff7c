// The daily-task window draws the day's tasks when it fills: on a new day
// or with none saved, and not again on the same day.
#include "hall/tasks/TaskWindowController.h"

#include <gtest/gtest.h>

#include "data/CFGMananger.h"
#include "data/TaskCFG.h"
#include "foundation/HallTimeService.h"
#include "hall/tasks/TaskEntry.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

using hallwindows::WindowTemplate;

class TaskWindowControllerTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        namespace sb = qvtest::scene;
        // Id 77 ties the _itemsController field to the component on the "items" node. The limit of
        // 3 is the count that the draws below must produce.
        PutWindow("Task",
                  WindowTemplate("TaskWindowController", 1,
                                 {{"_maxItemCount", 3}, {"_itemsController", sb::Ref(77)}},
                                 {sb::Ui("items", {sb::Comp("TaskWindowItemController").Id(77)})}));
    }
    void SetUp() override {
        // The base set-up has to come first, because the lines after it use the factory and the
        // config table it provides.
        HallWindowTest::SetUp();
        factory_->_obj_TaskWindow = "Hall/Task";
        HallTimeService::Instance()->SetStartTime(1700028780);  // 2023-11-15
        TaskCFGDataAssset* table = CFGMananger::Instance()->GetGameCFG<TaskCFGDataAssset>();
        // Ten rows against a limit of three leave the draw a real choice.
        for (int id = 1; id <= 10; ++id) {
            TaskCFG row;
            row._taskID = id;
            row._taskType = TaskType::ViewAD;
            row._taskTargetCount = 2;
            table->AddTask(row);
        }
    }
    TaskHotDataAsset& Tasks() { return data_->localSaveStruct._taskHotDataAsset; }
};

TEST_F(TaskWindowControllerTest, EachFillingDrawsOnlyOnANewDayOrWhenNoneAreSaved) {
    auto* window = factory_->GetTaskWindow<TaskWindowController>();
    ASSERT_TRUE(window);
    window->InitWindow();
    ASSERT_EQ(Tasks().CurrentItemCount(), 3);
    EXPECT_EQ(Tasks()._lastFlashTimeStamp, 20231115);
    const int first = Tasks()._taskRuntimeDataItems[0]._taskID;
    // Progress serves as a marker: a fresh draw would put it back to 0.
    Tasks()._taskRuntimeDataItems[0]._taskCurrentProcess = 1;

    window->InitWindow();  // same day: kept, progress and all
    // A new draw could pick the same id first by chance, so the progress check below is the one
    // that settles it.
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[0]._taskID, first);
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[0]._taskCurrentProcess, 1);

    Tasks().ClearAllData();  // none saved on a known day
    window->InitWindow();
    EXPECT_EQ(Tasks().CurrentItemCount(), 3);

    Tasks()._lastFlashTimeStamp = 20231114;
    // Marks the old record again, so the 0 read at the end proves that the opening replaced it.
    Tasks()._taskRuntimeDataItems[0]._taskCurrentProcess = 1;
    window->CloseWindow();
    // The entry is given no window, so it has to reach the one held here by itself, as the IsShown
    // check confirms.
    auto* entry = engine::Node::Create("btn_Task")->AddComponent<TaskEntry>();
    entry->OpenTaskWindow();  // a new day: the opening draws again
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Tasks()._taskRuntimeDataItems[0]._taskCurrentProcess, 0);
}

}  // namespace
