#pragma once

#include <array>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The bell strikes (slot 6): each load draws N in 3..9; once the task is
// given, its items (the scene's characters) tell the player to strike the
// bell N times, and the bell element shows and opens panel 7.
class AT_6_HHL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_6_HHL>& f);

    static constexpr int kGameID = 7;
    static constexpr int kFirstText = 3106;
    static constexpr int kLastText = 3107;

    AT_6_HHL();

    void InitTask() override;
    void TriggerTask() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void InitATItem() override;

    // The hint line: infos[0], N, infos[1].
    std::string HintLine() const;

    int rightCount = 5;
    engine::Handle<::ElementContent> ele_Zhong;
    std::array<std::string, 2> infos{"你应该敲", "下"};
    std::string chatInfo;

private:
    void EndSteps();
};
