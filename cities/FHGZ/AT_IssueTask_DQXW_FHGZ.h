#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_DQXW_FHGZ;

// The riddle: a girl asks it, her three suitors (the items, never found like
// items) answer it when tapped, and her second tap after giving the task
// opens the choice bubble. Only the third young man is right; a wrong pick
// offers a retry that reopens the choice at once.
//
// Layout: paopaoButton[k] picks young man k (bound here by index).
class AT_IssueTask_DQXW_FHGZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_DQXW_FHGZ>& f);

    static constexpr int kMen = 3;
    static constexpr int kRightPick = 2;
    static constexpr int kRiddleTextID = 1011;
    static constexpr int kFirstAnswerTextID = 1012;
    static constexpr int kGreetingTextID = 1015;
    static constexpr int kAgainTextID = 1016;
    static constexpr int kFailTextID = 1017;
    static constexpr float kGreetingDelay = 2;
    static constexpr float kBubbleSeconds = 0.3f;

    void OnStart() override;
    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    // Every ending (a give-up, a time-out) gives the young men their own lines back.
    void CloseTask() override;

    void ShowStartChat();
    void ShowEndChat();
    void ShowPaoPao();
    void ClickPaoPao(int index);
    // The try-again pop-up's retry: the choice opens again.
    void GameAgain();

    std::string girlChat = "……";
    std::vector<std::string> boyChat{"……", "……", "……"};
    std::vector<std::string> boyStartChat;  // each young man's own line
    std::vector<engine::Handle<AT_TaskItem_DQXW_FHGZ>> aT_TaskItem_DQXW_FHGZs;
    engine::Handle<engine::Node> paopao;  // the choice bubble
    std::vector<engine::Handle<::ElementContent>> paopaoButton;
    int clickTimes = 0;  // taps on the girl since the task was given

private:
    void ResetMen();
};
