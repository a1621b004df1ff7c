#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

// The memory pairs: the items are turned up two at a time, and item i must
// pair with item i + 4; a right pair is collected, a wrong one fails the
// task (text 1610) and the task takes no further tap.
class AT_IssueTask_LMKZT_NX : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LMKZT_NX>& f);

    static constexpr int kFailTextID = 1610;
    static constexpr int kPairGap = 4;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::SpritePtr> sprites;   // faces, by item
    std::vector<engine::SpritePtr> _sprites;  // covers, kept at the grant
    int lastClickIndex = 0;
    int clickTimes = 0;

private:
    void SetFace(int i, const std::vector<engine::SpritePtr>& from);
    void Collect(int i);

    bool lost_ = false;  // a wrong pair was turned: the task takes no tap
};
