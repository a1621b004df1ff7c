#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

// The four brushes' quiz (slot 0): its giver stands only when slots 1 to 4
// were finished before the visit; else a figure stands there and talks.
// The giver's first bubble opens the quiz (panel 0) once it has shown.
class AT_IssueTask_WFSP_AH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_WFSP_AH>& f);

    static constexpr int kGameID = 0;
    static constexpr int kTalkText = 3300;

    // Load-time hook: the giver or the talking figure, by slots 1 to 4.
    void InitWFSP();
    // The giver shown, the talking figure hidden.
    void ShowTrigger();

    // 0: the quiz giver, 1: the figure who only talks.
    std::vector<engine::Handle<ChatElement>> people;
    std::string chatInfo = "去了解一下文房四宝的制作工艺吧，我有一物赠与。";

protected:
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
};
