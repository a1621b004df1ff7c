#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The sequence buttons (slot 1): its place stays hidden in a visit that
// begins without slot 10's souvenir. Once given, its item opens panel 1;
// after the task ends the item says the giver's own line instead.
class AT_IssueTask_XZ_AH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XZ_AH>& f);

    static constexpr int kGameID = 1;
    static constexpr int kUnlockSlot = 10;

    // Load-time hook: `trigger` hidden unless slot 10 was finished.
    void InitXZ();

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;

    engine::Handle<engine::Node> trigger;
    engine::Handle<BaseGamePanel> panel;
    std::string chatInfo;

private:
    void GiveItemTheGiversLine();
};
