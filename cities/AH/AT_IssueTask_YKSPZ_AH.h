#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

class AT_TaskItem_LSG_AH;

// The inkstone tiles (panel 14): `trigger` opens the panel at any time, but
// its tiles take taps only once the giver (standing in it) has given the
// task. While it runs the two figures say texts 3344 and 3345. A cleared
// pile keeps the panel open, its close hidden, until the souvenir is taken.
class AT_IssueTask_YKSPZ_AH : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YKSPZ_AH>& f);

    static constexpr int kGameID = 14;
    static constexpr int kFirstText = 3344;

    AT_IssueTask_YKSPZ_AH();

    void OnCreate() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;
    void InitStartChat();

    engine::Handle<::ElementContent> trigger;
    std::vector<engine::Handle<AT_TaskItem_LSG_AH>> peoples;
    std::array<std::string, 2> chatInfo{"歙砚的石料要按顺序一层层取出来。", "先取最上面的那块。"};
    std::vector<std::string> startChatInfo{"", ""};

protected:
    void OnTriggerGranted() override;
};
