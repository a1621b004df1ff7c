#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_PanelGameTask.h"
#include "level/tasks/AT_TriggerElement.h"

// The three-room chain (slot 13): the kettle, bell and note rooms (panels
// 1, 2, 3) in turn, each with a giver of its own, all on one bar slot.
// Winning a room ends its stage; the stage's giver then thanks the player and
// leads into the next room. The third stage completes the task, and the
// souvenir waits in the last room (panel 4), which stays shut until it is
// taken (a souvenir the bar refuses keeps it shut).
class AT_IssueTask_RCZB_TWG : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_RCZB_TWG>& f);

    static constexpr int kSlot = 13;
    static constexpr int kStages = 3;
    static constexpr const char* kRecordKey = "Lotus";

    AT_IssueTask_RCZB_TWG();

    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;

    // The base fields take the current stage's giver and lines.
    void setInfo();
    // "Lotus" of the city record; nullopt makes it null.
    static void InitAndSendJson(const std::optional<std::string>& value);
    // Stage k's room is live (its puzzle and skip offer).
    bool IsArmed(int stage) const;

    std::vector<engine::Handle<AT_TriggerElement>> triggerEle_TWG;
    std::vector<std::string> triggerChatStr_TWG{"帮我烧一壶好茶吧！", "帮我敲响编钟吧！",
                                                "帮我把音符连起来吧！"};
    std::vector<std::string> rewardTankWord_TWG{"茶香四溢，多谢你！", "钟声悠扬，多谢你！",
                                                "曲子成了，多谢你！"};
    std::vector<std::string> taskFailChatStr_TWG{"茶没泡成，下次再来吧。", "钟没敲对，下次再来吧。",
                                                 "曲子没成，下次再来吧。"};
    // The stages' rooms, told when their stage is given.
    engine::Handle<BaseGamePanel> tC_Game2_L1_TWG;
    engine::Handle<BaseGamePanel> tC_Game2_L2_TWG;
    engine::Handle<BaseGamePanel> tC_Game2_L3_TWG;
    // (gamePanel, "lastRoom": the room where the souvenir waits.)
    std::vector<engine::Handle<engine::Node>> btns;  // switched off at every InitTask

    int count = 0;  // the current stage 0..2
    bool isOne = false;
    bool gameTrue = false;
    std::array<bool, kStages> isTrigger{};

protected:
    bool ClaimTriggerSlot() override;
    void OnTriggerGranted() override { setInfo(); }
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
    // The rooms are armed stage by stage (InitATItem), not the last room.
    void OnArmed() override {}

private:
    void ClearArmed() { isTrigger.fill(false); }
    // The stage index clamped to the authored givers; -1 when there are none.
    int StageGiverIndex() const;
};
