#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/AT_TriggerElement.h"

class ATTriggerChatModel;

// A task handed out by a giver: tapping the giver takes a bar slot and shows
// the request with a found/total count; once every item is found the giver
// holds the reward, and the next tap opens the reward bubble with the
// souvenir. Each step is a separate virtual operation for the city tasks.
class AT_IssueTask : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_IssueTask>& f);

    bool isHaveTriggerTask() const override { return true; }
    // Offers the task at the giver; the items stay plain until it starts.
    void InitTask() override;
    // `position` is not used: the souvenir waits in the giver's reward bubble.
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;
    void OnCreate() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void FailToCLick() override;
    void AchieveTaskFinish() override;
    void SeTAtInfo(const ATInfo& info) override;
    void SetAtCFGInfo(const ATConfigs& config) override;
    ::ElementContent* GetTriggerPosInfo() override;

    // The giver tap.
    virtual void ClickTriggerEle();
    // The coloured count shown after the request; empty without isShowCount.
    virtual std::string GetChatStr();
    // The giver refuses because of the per-visit limit.
    virtual void LimitTriggerShowStr();
    // The giver bubble's current text.
    virtual std::string GetNowChatStr();
    // Opens the reward bubble after the success pop-up, when configured.
    virtual void AfterTellFinishShowRewardPanel();

    // The bubble text for the souvenir card; empty unless isShowInHandBook.
    std::string GetTriggerChatStr();
    // The found count shown: the bar's slot and the giver's open bubble told
    // (the bubble's request laid out as CutsTriggerChat says).
    void ShowFoundCount();

    std::string triggerChatStr;   // the request
    std::string rewardTankWord;   // the thank-you line of the reward bubble
    std::string taskFailChatStr;  // the giver's line after a failure
    engine::Handle<AT_TriggerElement> triggerEle;
    bool isShowCount = true;
    // isEleShowEffect is declared by AT_TaskBase.
    bool isAutoShowRewardPanel = false;
    bool isShowInHandBook = true;
    ChatOffset chatOffset = ChatOffset::mid;
    // Taken at the first accepted giver tap and kept for the visit.
    engine::Handle<ATTriggerChatModel> chatModel;
    bool isChatAni = false;  // a bubble or a refusal is running; giver taps wait

protected:
    // Around the giver bubble's first showing (the accepted tap): before
    // ShowChat, so a city task may set the bubble's hold time, and when that
    // showing has ended (isChatAni is already clear then). An EndChat cuts
    // the showing short without the second call.
    virtual void BeforeTriggerChat(ATTriggerChatModel& bubble) { (void)bubble; }
    virtual void AfterTriggerChat(ATTriggerChatModel* bubble) { (void)bubble; }
    // Before a giver tap on a started task replays its bubble.
    virtual void BeforeReplayChat(ATTriggerChatModel& bubble) { (void)bubble; }
    // A first giver tap asks the bar for the task's slot; false: refused
    // (and the refusal shown), the task does not start.
    virtual bool ClaimTriggerSlot();
    // The accepted tap, once the bar has granted a slot and before the task
    // triggers: a city task builds its request text here.
    virtual void OnTriggerGranted() {}
    // How the first showing lays the request out: cut into lines by the
    // bubble (off for a text that carries its own breaks), at which offset.
    virtual bool CutsTriggerChat() const { return true; }
    virtual ChatOffset TriggerChatOffset() const { return chatOffset; }
    // A found item has just been counted (nowCount is up, the bar and the
    // bubble not yet told): its hint glow ends, unless a city task counts it
    // its own way.
    virtual void OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
        (void)clickItemIndex;
        item.isShowTipsEffect = false;
    }
    // Clears isChatAni after `seconds` of game time, while this task lives.
    void UnlockChatAfter(float seconds);
};
