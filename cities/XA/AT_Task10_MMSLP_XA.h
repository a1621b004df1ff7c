#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// The bowl (slot 10): a find that fills the bowl one stage per found item.
class AT_Task10_MMSLP_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task10_MMSLP_XA>& f);

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    engine::Handle<engine::SpriteRenderer> wan;
    std::vector<engine::SpritePtr> sprite_wan;
    int wanCount = -1;  // the stage shown; -1 none
};
