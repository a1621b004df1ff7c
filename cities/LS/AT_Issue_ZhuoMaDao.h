#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// The ordered items: five items tapped in their list order, each saying its
// line (texts 1703 to 1707, 3 s); an item ahead of its turn only chats, one
// already passed says its line again. The task completes 3 s after the
// fifth, unless it has ended meanwhile.
class AT_Issue_ZhuoMaDao : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_ZhuoMaDao>& f);

    static constexpr int kFirstText = 1703;
    static constexpr float kLineSeconds = 3;

    void TriggerTask() override;
    void ClickAchieveItem(int i) override;
    void CompleteTask(engine::Vec3 position) override;

    std::vector<std::string> strs{"这是第一件。", "这是第二件。", "这是第三件。", "这是第四件。",
                                  "这是第五件。"};
    int clickIndex = 0;
    bool isOver = false;
};
