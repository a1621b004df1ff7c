#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

class AT_TaskItem_LSG_AH;

// The office's reaction game (panel 12): once given, its two items tell
// the rules in turn (texts 3339 and 3340, 4 s apart), and 9 s after the
// giver's bubble the game starts in the panel, open or not. A won panel
// stays open, its close hidden, until the souvenir is taken from the giver
// standing in it.
class AT_IssueTask_LSG_AH : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LSG_AH>& f);

    static constexpr int kGameID = 12;
    static constexpr int kFirstRuleText = 3339;
    static constexpr float kFirstRuleDelay = 1.0f;
    static constexpr float kRuleGap = 4.0f;

    AT_IssueTask_LSG_AH();

    void OnCreate() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    // The rules told, then the game started.
    void ShowChat();
    // The items' own lines back.
    void InitStartChat();

    engine::Handle<::ElementContent> trigger;
    std::vector<engine::Handle<AT_TaskItem_LSG_AH>> peoples;
    std::array<std::string, 2> startChatInfo;
    std::array<std::string, 2> chatInfo{"蓝色是需要处理的任务，点一下。",
                                        "红色是需要紧急处理的，给我点快点。"};

protected:
    void OnTriggerGranted() override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
    // The game starts after the rules, not at the giving.
    void OnArmed() override {}

private:
    void Speak(int i);
};
