#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The wax-dyeing giver (slot 5): once the task is given, the scene's dye
// house opens the sorting panel (gameID 2) until the task ends. The task's
// one item is the finished cloth, shown in the panel when every piece is in
// place and found as any task item.
class AT_IssueTask_ASLR_HGSPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ASLR_HGSPB>& f);

    static constexpr int kSlot = 5;
    static constexpr int kGameID = 2;

    AT_IssueTask_ASLR_HGSPB();

    void OnStart() override;
    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;

    // The game is finished or given up.
    void gameOver() { isOver = true; }

    engine::Handle<::ElementContent> entry_button;
    engine::Handle<BaseGamePanel> tc_comp;
    bool isOver = false;

private:
    void ClickEntry();
};
