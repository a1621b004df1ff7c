#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_FYY_YN;
class ATTriggerChatModel;

// The homework chat. Given, the three children (the task's items) say their
// homework lines (texts 2402 to 2404) 0.1, 3.5 and 6.9 s after the request;
// the next giver tap pops up the answer bubble `paopao`, later ones replay
// the request. Answer 2 completes the task; 0 and 1 fail it (2405), with no
// retry. Either way the children go back to their own lines.
class AT_IssueTask_FYY_YN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_FYY_YN>& f);

    static constexpr int kFirstWord = 2402;
    static constexpr int kFailText = 2405;
    static constexpr int kRightAnswer = 2;
    static constexpr int kChildren = 3;

    void OnCreate() override;
    void ClickTriggerEle() override;
    // The children are no find items: nothing to bind.
    void InitATItem() override {}
    void StartPrepare();
    void ShowStartChat();
    void ShowPaoPao();
    // A tap on answer `index` of the bubble.
    void ClickPaoPao(int index);
    // The children back on their own lines, in style 0.
    void StartChat();

    std::vector<std::string> words{"这道题我做错了。", "这题小红做对了。", "这题我做错了。"};
    std::vector<std::string> startChat;
    std::vector<engine::Handle<AT_TaskItem_FYY_YN>> aT_TaskItem_FYY_YNs;
    engine::Handle<engine::Node> paopao;
    // The bubble's answer buttons, by answer index.
    std::vector<engine::Handle<::ElementContent>> answers;
    int clickTimes = 0;

protected:
    void OnTriggerGranted() override { StartPrepare(); }
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    AT_TaskItem_FYY_YN* Child(int i) const;

    bool answered_ = false;
};
