#pragma once

#include <array>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// The camels: once triggered, one of the first three camels is the right
// one and the player has a single tap. The camels leave 12 s after the load,
// failing a triggered task that has not ended; 7 s after the load a giver not
// yet asked says a second line.
class AT_IssueTask_ALSTR_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ALSTR_NMG>& f);

    static constexpr float kLineChangeSeconds = 7.0f;
    static constexpr float kLeaveSeconds = 12.0f;
    static constexpr int kRightCamels = 3;  // the draw's range: camels 0..2
    static constexpr int kFirstLineText = 400;
    static constexpr int kFailText = 402;
    static constexpr const char* kSecondLine = "看我拍照姿势好看吗";

    void OnStart() override;
    void InitTask() override;
    void TriggerTask() override;
    void TaskManualFail() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 pos) override;

    std::array<std::string, 2> strs;
    std::string luoTuoStr;
    bool isTriggerGame = false;
    bool isGameManualEnd = false;
    int randomIdx = 0;
    bool isFail = false;

private:
    void OnTimeEnd();
    void OnLuoTuoOut();
    void RandomCamelOfOne();
};
