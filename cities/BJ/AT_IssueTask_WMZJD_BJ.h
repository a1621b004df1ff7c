#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// The scissors shop: find the true Wangmazi scissors among knock-offs. The
// knock-offs (fadeScissor) are not items of the task; once it is given, a
// tap on one still says its line and then fails the attempt: the failure
// pop-up (text 714), then the try-again question (713), whose ad only
// resumes the search and whose close fails the task.
class AT_IssueTask_WMZJD_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_WMZJD_BJ>& f);

    static constexpr int kAgainText = 713;
    static constexpr int kFailText = 714;
    static constexpr float kFailDelay = 0.25f;

    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;

    void InitFadeScissorItem();
    void FadeScissorItemAction();
    void GameFail();

    std::vector<engine::Handle<AT_TaskItem>> fadeScissor;

private:
    // Every knock-off a plain talking element again.
    void ResetFadeScissors();

    // A knock-off's failure is showing: further knock-off taps wait for its
    // answer, so one tap fails once.
    bool isFailing_ = false;
};
