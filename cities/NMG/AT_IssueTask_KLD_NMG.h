#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The dinosaur eggs' giver: its trigger makes the eggs' scene element open
// the egg panel (gameID 0), until the task completes or closes.
class AT_IssueTask_KLD_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_KLD_NMG>& f);

    static constexpr int kGameID = 0;

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;

    engine::Handle<::ElementContent> entryButton;
    bool isOver = false;

private:
    void OpenPanel();
};
