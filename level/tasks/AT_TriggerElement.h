#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"
#include "level/chat/ChatElement.h"

class AT_CollectElement;
class AT_TaskBase;
class ATTaskRewardModel;

// The giver of an issued task. The head icon "main/taskIconPos" shows the
// task's state with one of four marks: "TMark" on offer, "EMark" running,
// "QMark" done with the reward waiting, "WMark" failed. Tapping the head
// icon taps the giver.
class AT_TriggerElement : public ChatElement {
public:
    static void Describe(engine::Fields<AT_TriggerElement>& f);

    void OnCreate() override;
    // Plain chat (ChatElement's form), then every mark hidden.
    using ChatElement::Init_Chat;
    void Init_Chat(bool setChatstr, const std::string& chatStr) override;
    // One random refusal line of the task manager, once at a time.
    virtual void ShowTriigerCanotChat();
    // The task is over: success turns to the reward mark and binds the
    // reward bubble; failure makes failStr (or a default) the giver's line.
    virtual void TaskEnd(bool isSuc, std::string failStr);

    void InitTriggerState(AT_CollectElement* finishElement, AT_TaskBase* info, bool isShowSimple);
    void HideAllMark();
    // The task started: the offer mark shrinks away, the running mark pops in.
    void TriggerGame();
    // Shown: from scale 0 to 1; hidden: from 1 to 0 and deactivated; 0.2 s.
    void SetMarkState(engine::Node* mark, bool isShow, std::function<void()> callback);
    void CloseTMark();
    void InitCLickShowRewardPanel();
    void CloseRewardPanelCallBack();
    void TaskFinish();
    void SetAllMark(bool isShow, std::function<void()> callback);

    // Caches of the head icon and its marks, found on first use; null when
    // the giver has none.
    engine::Node* TaskIconPos();
    ::ElementContent* TaskIconElement();
    engine::Node* TMark();
    engine::Node* EMark();
    engine::Node* QMark();
    engine::Node* WMark();

    engine::Handle<AT_CollectElement> finishElement;
    engine::Handle<AT_TaskBase> info;
    bool isShowingLimitChat = false;
    bool isTrigger = false;
    engine::Sequence seq;                     // the mark change on success
    engine::Handle<ATTaskRewardModel> model;  // the open reward bubble, or none
    engine::Handle<engine::Node> taskIconPos;
    engine::Handle<engine::Node> tMark;
    engine::Handle<engine::Node> eMark;
    engine::Handle<engine::Node> qMark;
    engine::Handle<engine::Node> wMark;
    engine::Handle<::ElementContent> iconPos_Ele;

private:
    // The head icon's tap: a tap on the giver's own click area.
    void ClickOwnContent();
    // The giver's tap once the reward waits.
    void OpenRewardPanel();
    engine::Node* Mark(engine::Handle<engine::Node>& cache, const char* name);
    // Runs the callback of a mark tween only while this giver lives.
    std::function<void()> Guard(std::function<void()> fn);
};
