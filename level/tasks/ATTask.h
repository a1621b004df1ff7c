#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// The abstract state of a scene task and the eight operations every task
// answers. A task's slot (achievementID, 0..14) is also the relative id of
// the souvenir it earns.
class ATTask : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ATTask>& f);

    // Whether the task is handed out by a giver.
    virtual bool isHaveTriggerTask() const { return false; }
    virtual void InitTask() = 0;
    virtual void TriggerTask() = 0;
    // `position` is a world position.
    virtual void CompleteTask(engine::Vec3 position) = 0;
    virtual void CloseTask() = 0;
    virtual void TaskTimeOut() = 0;
    virtual void TaskManualFail() = 0;
    virtual void TaskGot() = 0;

    int achievementID = 0;  // slot 0..14
    std::string taskName;
    int finishTime = 180;  // seconds once started; 0: no time limit
    int addTime = 180;     // seconds granted by the more-time offer
    int nowCount = 0;      // items found
    int setCount = 0;      // items to find
    bool isTaskEnd = false;
    bool isTaskTrigger = false;
    bool isTaskGet = false;
};
