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

// The mill and the cornmeal: the landlady, who answers taps after the grant
// with recorded lines, shows the mill; two grinds fill the two buckets of
// meal (items 0 and 1), which the player hands to the two persons; then six
// finds (items 2 to 7) and a last one (item 8). progressCount counts the
// deliveries and finds; the bar shows the current stage's count.
class AT_IssueTask_TYQP_NX : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TYQP_NX>& f);

    static constexpr int kTipTextID = 1615;
    static constexpr int kBuckets = 2;
    static constexpr int kFinds = 6;
    static constexpr engine::Vec3 kFirstBucketRest{-0.499f, 1.588f, 0};
    static constexpr float kBucketScale = 0.8f;

    // The recorded line for a progress: clip name and length.
    struct Clip {
        const char* name;
        float seconds;
    };
    static Clip ClipFor(int cornClicks, int progress);
    // The bar's text for a progress: the current stage's found/needed.
    static std::string StageCount(int progress);

    void OnStart() override;
    void ClickTriggerEle() override;
    // The two buckets become selectable (the second grind).
    void InitATItem() override;
    void ClickAchieveItem(int index) override;
    void AddTaskInfo() override;
    std::string GetTaskCountInfo(bool isAutoAdd) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;

    void PlayAudio();
    void MakeCornflour();
    void InitATItem1();
    void InitATItem2();
    // A person tapped while a bucket is selected takes it.
    void Deliver(int person);

    std::vector<engine::Handle<ChatElement>> chatElements;
    engine::Handle<engine::Node> audioSign;
    std::vector<engine::Handle<engine::Node>> mo;
    engine::Handle<engine::Node> yumimian;
    std::vector<engine::Handle<engine::Node>> tong_empty;
    engine::Handle<::ElementContent> elementContent;
    bool isOnlyOne = true;
    int progressCount = 0;
    int currentCornIndex = -1;
    int clickCount_corn = 0;

private:
    void MakeClickable(int first, int last);
    void SetMillBox(bool on);
    void Show(const std::vector<engine::Handle<engine::Node>>& list, int i, bool shown);

    bool granting_ = false;  // the base grant runs: no items become clickable
};
