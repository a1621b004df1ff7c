#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// A giver task whose scene element opens its game panel from the grant to
// the completion, the giving up or the time-out (its collider is off until
// the grant); the time-out also stops
// the game, so a late win completes nothing.
class AT_OpenerTask_HZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_OpenerTask_HZ>& f);

    void OnCreate() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> elementContent;

protected:
    explicit AT_OpenerTask_HZ(int gameID) : gameID_(gameID) {}

private:
    int gameID_;
};
