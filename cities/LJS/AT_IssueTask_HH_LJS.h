#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_HH_LJS;

// The lost embroidered shoe: items 0..3 are four people in the chain's
// order. Once the task starts, each person tapped in turn says where the
// shoe went and points the hint on to the next; the fourth hands it over.
// Nothing is counted: only the tap on the fourth person completes the task.
// While the chain runs the people speak its lines; afterwards their own.
class AT_IssueTask_HH_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HH_LJS>& f) {
        f.Base<AT_IssueTask>();
        f.Field("personStr", &AT_IssueTask_HH_LJS::personStr);
    }

    static constexpr int kPersons = 4;
    static constexpr int kFirstLineText = 305;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;
    std::string GetChatStr() override { return {}; }

    // The chain's lines, one per person; replaced by the texts at the trigger.
    std::vector<std::string> personStr{
        "刚才一只小猴子叼着绣花鞋往山门那边跑了，你去问问守门的大哥吧。",
        "猴子把鞋扔在台阶上，被挑山的师傅捡走了，他往松林去了。",
        "那只绣花鞋我挂在松树枝上了，采药的姑娘说要替主人收着。",
        "原来是老婆婆的绣花鞋呀，拿去吧，替我向她问好！"};
    // The people's own lines, kept while the chain speaks.
    std::vector<std::string> setStr = std::vector<std::string>(kPersons);

protected:
    void OnTriggerGranted() override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }

private:
    AT_TaskItem_HH_LJS* Person(int k) const;
    // Person k speaks chain line k in the highlight colour; their tap moves
    // the chain on.
    void PointAt(int k);
    void RestoreOwnLines();
    void RefreshGlows();

    bool chainRunning_ = false;  // the people speak the chain's lines
};
