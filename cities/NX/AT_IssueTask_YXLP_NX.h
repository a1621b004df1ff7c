#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

// Two voices and the number lock: 3 s after the grant the second person
// says text 1616; 3 s after that the giver says text 1617 and the element
// that opens the lock panel (gameID 1) takes taps, whether or not the
// giver's first bubble is still showing, so that the lock is always
// reached. The lock's solve or paid skip completes the task.
class AT_IssueTask_YXLP_NX : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YXLP_NX>& f);

    static constexpr int kGameID = 1;
    static constexpr int kFirstText = 1616;
    static constexpr float kVoiceSeconds = 3;

    void OnStart() override;
    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;

    engine::Handle<ChatElement> npc2;
    engine::Handle<::ElementContent> elementContent;
    std::vector<std::string> npcChat{"", ""};
    std::string npc2StartChat;

protected:
    void OnTriggerGranted() override;

private:
    void SecondLine();
};
