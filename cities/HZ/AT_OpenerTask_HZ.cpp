/*
 * Ties an element's collider to the life of a task. Creation binds the tap and switches the
 * collider off, the grant switches it on, and each way of ending switches it off again.
 */
#include "cities/HZ/AT_OpenerTask_HZ.h"

#include "cities/HZ/HZSteps.h"

void AT_OpenerTask_HZ::Describe(engine::Fields<AT_OpenerTask_HZ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("elementContent", &AT_OpenerTask_HZ::elementContent);
}

void AT_OpenerTask_HZ::OnCreate() {
    AT_IssueTask::OnCreate();
    hzsteps::BindOpener(elementContent, gameID_);
    // A scene cannot author a switched-off collider: the element waits here
    // for the grant.
    hzsteps::SetOpener(elementContent, false);
}

void AT_OpenerTask_HZ::InitATItem() {
    AT_IssueTask::InitATItem();
    hzsteps::SetOpener(elementContent, true);
}

void AT_OpenerTask_HZ::CompleteTask(engine::Vec3 position) {
    // A win reported after the task has ended must not complete it again.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    hzsteps::SetOpener(elementContent, false);
}

void AT_OpenerTask_HZ::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    hzsteps::SetOpener(elementContent, false);
}

void AT_OpenerTask_HZ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // Unlike the other endings, this one also tells the panel, whose game may still be running.
    hzsteps::TimeOutGame(elementContent, gameID_);
}
