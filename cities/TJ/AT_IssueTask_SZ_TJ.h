#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class Game9_SZ;

// The digit lock (slot 9): once accepted, a button in the scene opens the
// task's own window of four digit wheels (Game9_SZ); it closes itself at
// 9, 7, 3, 1 and the task is won. The won task swaps the scene's figures.
class AT_IssueTask_SZ_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SZ_TJ>& f);

    // The slot's set-up on every visit: the look of a done or undone lock.
    void InitSZ();
    // The giver's tap arms the opener and the wheels; the task has no items.
    void InitATItem() override;
    // The opener: the request bubble cut short, the scene's boxes off while
    // the window shows.
    void OpenLock();
    void WinAction();
    void TaskGot() override;
    // The window closes and the opener stops opening it.
    void TaskTimeOut() override;
    void ChangeBoxState(bool open);

    engine::Handle<engine::Button> triggerBtn;
    engine::Handle<Game9_SZ> game9_SZ;
    std::vector<engine::Handle<engine::Node>> specialPeople;  // 0 before, 1 once done
    engine::Handle<engine::Node> huatong;
    engine::Handle<engine::Node> triggerPeople;
    engine::Handle<engine::Node> closeButton;
    std::vector<engine::Handle<ElementContent>> allBox;
    std::vector<int> result{9, 7, 3, 1};

private:
    void DropOpener();
};
