#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 2: a small fire visits the task's six items in a shuffled order; only
// the item that holds it can be caught, the others say their line (text
// 712). The sixth catch completes the task and lights the big fire, which a
// later visit with the souvenir taken shows at once.
class AT_IssueTask_SHHH_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SHHH_BJ>& f);

    static constexpr int kItems = 6;
    static constexpr int kItemText = 712;
    static constexpr const char* kItemLine = "火苗不在我这儿，再找找吧！";

    void OnStart() override;
    void CompleteTask(engine::Vec3 position) override;
    void ClickAchieveItem(int clickItemIndex) override;

    // Load hook of slot 2: the big fire when its souvenir was taken.
    void InitSHHH();
    // Draws the fire's order and puts the fire on its first item.
    void InitGame();

    engine::Handle<engine::Node> huo_big;
    std::vector<engine::Handle<engine::Node>> huo_small;  // by item index
    std::vector<int> randomArray{0, 1, 2, 3, 4, 5};       // the fire's order of items
    int clickTimes = 0;                                   // fires caught so far

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
    // The giver tap's last step: the items talk and the fire starts.
    void InitATItem() override;

private:
    // The item that holds the fire: its tap becomes the catch.
    void BindCatch(int item);
    void SetSmallFire(int item, bool shown);
    void SetHint(int item, bool on);
    // An order that is no permutation of the items is replaced (logged).
    void CheckOrder();
};
