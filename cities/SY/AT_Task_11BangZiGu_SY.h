#pragma once

#include <vector>
#include "cities/SY/AT_Task_11_TuDui_SY.h"

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Digging for a bone: once the task has started the player may dig up to
// maxOpenCount mounds; the bone turns up under one of them by chance, and at
// the latest under the last allowed dig. Tapping the bone completes the task.
class AT_Task_11BangZiGu_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_11BangZiGu_SY>& f);

    void OnCreate() override;
    void InitTask() override;
    void ClickTriggerEle() override;
    void InitATItem() override;
    void ClickTuDui(AT_Task_11_TuDui_SY* mound);
    // Whether the bone lies under the dig just counted.
    bool RangeIsGetGuTou();

    std::vector<engine::Handle<AT_Task_11_TuDui_SY>> tudui;
    engine::Handle<AT_TaskItem> gutouItem;
    engine::Handle<engine::Node> trans_GuTouTarget;
    int maxOpenCount = 3;
    int nowOpenCount = 0;
    bool isSetGutou = false;

private:
    // The bone shows under `mound` and its tap finds it.
    void PlaceBone(AT_Task_11_TuDui_SY* mound);
};
