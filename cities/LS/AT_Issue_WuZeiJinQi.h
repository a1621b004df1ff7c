#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game3_WZJQ_LS;

// The train: it passes through the place every 10 to 29 s (the clip
// "train", 8 s) until its entry is tapped, which opens the carriage (panel
// 3), where the giver stands. The grant starts the scripted scene; the end
// of the scene completes the task, and the panel stays shut until the
// souvenir is taken. The slot's time-out stops the scene: nothing it still
// had to say completes the task.
class AT_Issue_WuZeiJinQi : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_WuZeiJinQi>& f);

    static constexpr int kGameID = 3;
    static constexpr float kPassSeconds = 8;
    static constexpr float kBubbleSeconds = 3;

    void InitTask() override;
    void TriggerTask() override;
    void InitATItem() override;
    void TaskGot() override;
    void CloseTask() override;
    void TaskTimeOut() override;

    void ShowTrain();
    // The giver's bubble again, held 3 s.
    void ShowChat();
    void ChatEnd();

    engine::Handle<::ElementContent> entry;
    engine::Handle<TC_Game3_WZJQ_LS> tc_comp;
    engine::Handle<engine::ClipPlayer> train_anim;
    bool isDiver = true;

protected:
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;

private:
    void ShowClose();
};
