#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// The crutch for the old woman (slot 12): once the task is given, a tap on
// the old woman makes her crutch findable (the hint glow moves to it);
// found, it stands with her, and her next tap hands over the wife cake,
// the task's one item, whose find completes the task.
class AT_Task12_FSJZ_GD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task12_FSJZ_GD>& f);

    static constexpr int kFirstLine = 2103;  // 2103, 2104
    static constexpr int kAskedTarget = 1;   // glows until she is asked
    static constexpr int kCrutchTarget = 0;  // glows from then until the crutch is found

    void ClickTriggerEle() override;
    // The cake is findable only through her hand: its own tap box stays off.
    void InitATItem() override;
    void CLickPoPo();

    engine::Handle<AT_TaskItem> item_LaoPoPo;
    engine::Handle<AT_TaskItem> obj_LaoPoBing;
    engine::Handle<AT_TaskItem> item_ShouZhang;
    engine::Handle<engine::Node> obj_ShouZhang;
    std::vector<std::string> str{"帮我找到拐杖，作为谢礼我将这老婆饼送给你",
                                 "谢谢你，这老婆饼你拿去吧"};
    bool isInitShouZhang = false;
    bool isGetLaoPoBing = false;

private:
    void FindCrutch();
    void GiveCake();
    void Glow(int target, bool on);
};
