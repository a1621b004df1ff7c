#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pools/PXUvPlay_Sprite.h"
#include "level/tasks/AT_IssueTask.h"

// The little monster's search: once the task is given, the next giver tap
// starts it; one of three treasures comes up at random and only the third
// wins. One search a visit: a loss waits for a later visit.
class SZ_AT06 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT06>& f);

    static constexpr int kWinningTreasure = 2;
    static constexpr float kFadeSeconds = 0.1f;

    void OnCreate() override;
    void ClickTriggerEle() override;
    void TaskGot() override;
    void FoundTreasure();
    bool CanClickTrigger() const { return _iscanClickTrigger; }

    std::vector<engine::Handle<engine::Node>> _treasures;
    engine::Handle<engine::SpriteRenderer> _SpriteRenderer;
    std::vector<engine::SpritePtr> _TriigerImages;
    engine::Handle<PXUvPlay_Sprite> UvPlaySprite;

private:
    void ShowLook(int index);
    void Found();
    void Decide(int treasure);

    bool _iscanClickTrigger = true;
};
