#pragma once

#include <array>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The couple: each giver tap moves their talk on; she complains, he asks
// for a thing, whose item only then becomes findable. With the third
// request the decoy (the last item) becomes findable too, and taking it
// fails the task.
class AT_IssueTask_SIXGOD_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SIXGOD_SH>& f);

    static constexpr int kFailText = 1517;
    static constexpr int kRequests = 3;
    static constexpr float kHold = 999999;

    void InitTask() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void ShowDialog();
    void SetElementState();

    engine::Handle<engine::Node> chatpos2;
    std::array<std::string, 6> dialogs{"女：好热呀。",   "男：帮我找找扇子，不能热到我家宝贝。",
                                       "女：我渴了。",   "男：那就吃一个冰淇淋。",
                                       "女：腿好酸呀。", "男：找一个东西给我女朋友捶捶腿。"};
    int index = 0;
    int atelementIndex = 0;
    bool getProp = false;

private:
    void Unlock(int item, bool hint);
};
