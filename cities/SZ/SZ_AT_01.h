#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

// Talk to the persons, then pick one of three answer bubbles; the first
// wins, the others fail. The persons speak their task lines while the task
// runs. The bubbles are offered once per visit, on the first giver tap after
// the request.
class SZ_AT_01 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT_01>& f);

    static constexpr int kRightAnswer = 0;

    void OnCreate() override;
    void InitATItem() override;
    // The slot's time-out fails the task once; the bubbles go.
    void TaskTimeOut() override;
    void SetChatContent(const std::vector<std::string>& contents);
    void ShowChooseInco();
    // Answer bubble `index` picked.
    void Click(int index);
    bool CanClickTrigger() const { return _iscanClickTrigger; }

    std::vector<engine::Handle<ChatElement>> ChatElements;
    std::vector<std::string> defaultContents;
    std::vector<std::string> showContents;
    engine::Handle<engine::Node> _threePaoPaos;
    std::vector<engine::Handle<::ElementContent>> _threeclcik;

protected:
    void OnTriggerGranted() override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;

private:
    void HideBubbles();

    bool _iscanClickTrigger = true;
};
