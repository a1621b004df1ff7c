#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The chest with a combination lock (slot 13): the accepted request brings
// out the chest, which opens the lock panel (gameID 2), and the rolled-up
// scroll, which unrolls to show the code. The opened lock opens the chest
// and completes the task; the chest stays open on later visits.
//
// Layout: baoxiang [0] closed chest, [1] open chest, [2] what lies in it
// (gone once the souvenir is taken); tiaofu [0] rolled up, [1] and [2] the
// unrolled scroll with the code.
class AT_IssueTask_TSC_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TSC_LJS>& f);

    static constexpr int kSlot = 13;

    void OnCreate() override;
    void OnStart() override;
    void ClickTriggerEle() override;
    void TaskGot() override;
    void TaskTimeOut() override;
    std::string GetChatStr() override { return {}; }

    // The scroll unrolls.
    void ClickHengFu();
    // The lock is open: the chest opens and the task completes.
    void OpenBaoXiang();

    engine::Handle<::ElementContent> elementContent_baoxiang;
    engine::Handle<::ElementContent> elementContent_mima;
    std::vector<engine::Handle<engine::Node>> baoxiang;
    std::vector<engine::Handle<engine::Node>> tiaofu;
    engine::Handle<BaseGamePanel> tC_Game2_TSC_LJS;

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }

private:
    static void ShowTap(const engine::Handle<::ElementContent>& tap, bool shown);
};
