#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The e-jiao cake's five ingredients, one of each (texts 2316 to 2321). The
// first stands behind a donkey: sent away by a tap once the task is
// accepted, it uncovers the ingredient, which is collectable 30 s later as
// the e-jiao; a tap before then only turns its box off until then.
class AT_IssueTask_SGAJG_SD : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SGAJG_SD>& f);

    static constexpr int kKinds = 5;
    static constexpr float kDonkeySeconds = 4;
    static constexpr float kEJiaoSeconds = 30;

    AT_IssueTask_SGAJG_SD();

    void OnCreate() override;
    // The frame's, then the donkey tappable.
    void InitATItem() override;
    void ClickAchieveItem(int index) override;
    // Bound in the scene to the donkey's tap.
    void Z_LvMove();

    std::vector<int> item;  // one counter an item
    engine::Handle<ChatElement> lv;
    engine::Handle<engine::Node> lv_Pos;
    engine::SpritePtr eJiao;
    bool isMove = false;
    bool isChange = false;

protected:
    int& Counter(int k) override { return item[static_cast<size_t>(k)]; }
};
