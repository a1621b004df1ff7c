#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

// The item with looks: the frame's find, but item 5 takes its first and
// second look at the first two taps (and half its size at the second) and
// counts only at the third.
class AT_IssueTask_BD_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BD_LN>& f);

    static constexpr int kChangingItem = 5;
    static constexpr int kLooks = 2;
    static constexpr float kSmallScale = 0.5f;

    void OnCreate() override;
    void ClickAchieveItem(int index) override;

    std::vector<engine::SpritePtr> stateIma;
    int clickCount = 0;
};
