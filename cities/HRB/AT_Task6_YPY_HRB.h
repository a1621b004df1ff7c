#pragma once

#include <string>
#include <vector>

#include "engine/anim/ArmaturePlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class ATTriggerChatModel;

// Ice fishing at the giver: once started, each tap on the fisher casts. A
// cast catches a fish and the fisher comments, except one in nine, which
// fails the task. Five fish complete it.
class AT_Task6_YPY_HRB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task6_YPY_HRB>& f);

    static constexpr int kFirstCatchText = 502;
    static constexpr int kFailDraw = 1;  // of a draw from 1 to 9
    static constexpr int kDrawCount = 9;
    static constexpr float kRequestLineSeconds = 1;
    static constexpr float kCatchLineSeconds = 1.725f;
    static constexpr float kCastSeconds = 1;

    void ClickTriggerEle() override;
    void CloseTask() override;
    // The comment after the current catch.
    std::string FishStr() const;
    bool IsHaveFish();
    // Debug: the failed cast once, with the animation names logged.
    void Test();

    engine::Handle<engine::ArmaturePlayer> dragon;

    std::vector<std::string> anims;  // [0] catch, [1] failed cast
    std::string state;               // the animation of the running cast, if any
    int fishCount = 0;
    int setFinshCount = 5;
    std::vector<std::string> getFishStr = {"哟，是条鲫鱼！", "这条鲤鱼真肥！", "又是一条小白鱼。",
                                           "好大一条鳌花！", "嚯！够了够了，谢谢你"};

protected:
    void OnTriggerGranted() override;
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }

private:
    bool IsAnimPlaying() const;
    void PlayAnim(size_t index);
    void Cast();
    void FailCast();
    void Catch();
};
