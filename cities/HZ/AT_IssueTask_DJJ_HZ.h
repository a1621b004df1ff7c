#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game1_DJJ_HZ;

// The sound clue and the five-wheel lock: once granted, the task's element
// opens the lock (panel 1), which completes the task. The found item comes
// back to `pos` nearly invisible and talks; the 12.852-s clue "DJJ" plays
// with the music lowered, again on a later giver tap once it has ended.
class AT_IssueTask_DJJ_HZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_DJJ_HZ>& f);

    static constexpr int kGameID = 1;
    static constexpr float kClueSeconds = 12.852f;
    static constexpr float kMusicShare = 0.3f;
    static constexpr int kItemLine = 1805;
    static constexpr int kGiverLine = 1806;
    static constexpr int kClueToast = 1807;

    void OnCreate() override;
    void OnDestroy() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> elementContent;
    engine::Handle<ChatElement> chatElement;
    engine::Handle<engine::Node> pos;
    engine::Handle<TC_Game1_DJJ_HZ> tC_Game1_DJJ_HZ;
    std::string startChatStr;
    bool isFind = false;
    bool isInAudio = false;

protected:
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;

private:
    void PlayClue();
    void ItemBack(int index);
    void GiveLineBack();
};
