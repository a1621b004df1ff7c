#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The painter's one-stroke drawing: once given, the easel (elementContent,
// hidden until then) opens the line game (gameID 5), which completes or
// fails the task. The task has no items of its own.
class AT_IssueTask_BJZT_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BJZT_BJ>& f);

    static constexpr int kGameID = 5;

    void OnStart() override;
    void ClickTriggerEle() override;
    // The easel goes and an open game closes: a game played on after the
    // time-out would win a task that has ended.
    void TaskTimeOut() override;

    // The easel's object shown or hidden.
    void SetElementShown(bool shown);

    engine::Handle<::ElementContent> elementContent;
    engine::Handle<BaseGamePanel> tC_Game3_BJZT_BJ;  // may be absent
};
