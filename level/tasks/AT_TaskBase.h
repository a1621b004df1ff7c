#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/EffectObj.h"
#include "level/ElementContent.h"
#include "level/tasks/ATInfo.h"
#include "level/tasks/ATTask.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskItem.h"

// A complete task without a giver: the first tap on one of its items starts
// it and takes a slot of the collection bar; when every item is found the
// souvenir pops up where the last one was, and tapping it collects it.
// City tasks override the virtual steps and call the base ones they keep.
class AT_TaskBase : public ATTask {
public:
    static void Describe(engine::Fields<AT_TaskBase>& f);

    void InitTask() override;
    void TriggerTask() override;
    // Tells the bar and shows the souvenir at `position` 1 s later; the task
    // does not end here (the souvenir still waits).
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;
    void TaskTimeOut() override;
    void TaskManualFail() override;
    void TaskGot() override;

    // Creation: the souvenir hidden and bound to TaskGot.
    void OnCreate() override;
    virtual void InitATItem();
    // The tap on item `clickItemIndex` of ATelements.
    virtual void ClickAchieveItem(int clickItemIndex);
    virtual void FailToCLick();
    // Items become plain chat elements again.
    virtual void TaskEnd();
    // The souvenir card collects the souvenir.
    virtual void AchieveTaskFinish();
    // "found/total", found + 1 when isAutoAdd.
    virtual std::string GetTaskCountInfo(bool isAutoAdd);
    virtual void AddTaskInfo();
    virtual int GetTaskFinishTime();
    virtual void ChangeATElementState(bool b);
    virtual void SeTAtInfo(const ATInfo& info);
    virtual void SetAtCFGInfo(const ATConfigs& config);
    // Where the souvenir card may lead the player; null when it may not.
    virtual ::ElementContent* GetTriggerPosInfo();

    void CloseATLightEffect();
    bool GetAchieveIsFinish() const { return isTaskGet; }
    bool IsATHaveTrigger() const { return isHaveTriggerTask(); }

    // Item i of ATelements, null when out of range or gone.
    AT_TaskItem* ItemAt(int i) const;

    std::vector<engine::Handle<AT_TaskItem>> ATelements;  // index = item index
    std::vector<engine::Handle<EffectObj>> effectObjs;    // extra hint-glow places
    bool isHideEleWhenFinish = false;  // items hidden from creation until InitTask
    bool isShowFinishCount = true;     // the bar slot shows found/total
    bool isShowTipsFindEffect = false;
    engine::Handle<AT_CollectElement> finishElement;
    bool isShowTriggerPos = false;
    engine::Handle<::ElementContent> ele_Trigger;  // the start point shown by the souvenir card
    bool isEleShowEffect = true;                   // a found item plays the found glow

    // The task was completed or closed since its last InitTask: a second
    // completion or failure is ignored (a late win must not complete a
    // failed slot, and no end is counted or reported twice).
    bool IsTaskOver() const { return isTaskOver_; }
    // Given (started) and not over: a game result may still count.
    bool IsTaskLive() const { return isTaskTrigger && !isTaskOver_; }

protected:
    // Marks the task over; false (with a log line naming `what`) when it
    // already was. Every completion and closing starts with it.
    bool BeginTaskOver(const char* what);
    // The base closing, without the guard, for subclasses that add steps.
    void CloseTaskSteps();
    // Binds item i's tap to ClickAchieveItem(i).
    void BindItemClick(int i);
    // Item i taken by this task: on the items' depth, its taps cleared
    // (InitControlAndID); null when it is absent.
    AT_TaskItem* TakeItem(int i);
    // Item i taken, its box on and its tap bound to ClickAchieveItem(i): what
    // the base InitATItem does to each item; null when it is absent.
    AT_TaskItem* TakeFindItem(int i);
    // Completion at item i's chat anchor when every item is found.
    void CompleteWhenAllFound(int i);

    bool isTaskOver_ = false;  // cleared by every InitTask
};
