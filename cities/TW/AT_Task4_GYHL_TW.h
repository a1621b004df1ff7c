#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 4, the blind countdown: the start button sets off a count from 16 s,
// shown in whole seconds; a cover drops over the display at 13 s, and the
// stop button wins with 7 to 8 s left (both ends included). A wrong stop
// loses with a retry; the count running out fails the task. The start
// button works once the task has been granted.
class AT_Task4_GYHL_TW : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task4_GYHL_TW>& f);

    static constexpr float kStartSeconds = 16;
    static constexpr int kFirstNumber = 15;
    static constexpr float kCoverAt = 13;
    static constexpr float kWinLow = 7.0f;
    static constexpr float kWinHigh = 8.0f;
    static constexpr float kCoverDrop = 0.25f;
    static constexpr float kCoverLift = 0.15f;
    static constexpr int kAgainText = 1403;
    static constexpr int kFailText = 1404;

    static bool StopsInTime(float secondsLeft) {
        return secondsLeft >= kWinLow && secondsLeft <= kWinHigh;
    }

    void OnCreate() override;
    void InitTask() override;
    void OnUpdate() override;
    // The base time-out, and the count stops with both buttons dead.
    void TaskTimeOut() override;
    void StartReduce();
    void PasueGame();
    void GameEnd();
    void ResetGame();

    std::vector<engine::Handle<engine::Node>> obj_Num;
    engine::Handle<::ElementContent> ele_Start;
    engine::Handle<::ElementContent> ele_Pause;
    engine::Handle<engine::Node> obj_StartUp;
    engine::Handle<engine::Node> obj_StartDown;
    engine::Handle<engine::Node> obj_PauseUp;
    engine::Handle<engine::Node> obj_PauseDown;
    engine::Handle<engine::SpriteRenderer> obj_Mubu;
    engine::Handle<engine::Node> obj_Pingdao;

    float startNum = kStartSeconds;
    int setNum = kFirstNumber;
    bool isReduce = false;
    bool isShowMubu = false;

protected:
    // The grant binds the start button (a refused tap leaves it dead).
    void OnTriggerGranted() override;

private:
    void ShowNumber(int n, bool shown);
    void HideNumbers();
    void ButtonsAtRest();
    void Retry();
    void GiveUp();
};
