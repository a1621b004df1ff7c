#pragma once

#include <vector>

#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_HTMY_HYS;

// The key draw: the chest (item 0) wants its key, which comes out of the
// draw box (xrz) on its third tap with even odds; the other prop fails the
// task. Items 1 to 5 are plain finds; the chest, opened with a won key, is
// the sixth. Item 6 is the key's entry, never tapped.
class AT_IssueTask_HTMY_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HTMY_HYS>& f);

    static constexpr int kCount = 6;
    static constexpr int kItems = 7;
    static constexpr int kDrawTap = 3;
    static constexpr int kKey = 1;  // objs[kKey] is the key
    static constexpr int kLockedText = 1106, kWonText = 1107, kLostReason = 1108, kLostText = 1109;
    static constexpr float kShakeSeconds = 0.7f, kDropY = -2.42f, kDropSeconds = 0.5f;

    void InitTask() override;
    void InitATItem() override;

    // The chest's tap: hands in a won key, else says it is locked.
    void ClickBZP();
    // The draw box's tap (bound in the scene).
    void ClickXRZ();
    // After each shake: the third draws.
    void ShowProp();

    bool isClick = false;  // the key is won
    int clickCount = 0;
    engine::Handle<::ElementContent> xrz;
    std::vector<engine::Handle<engine::Node>> objs;  // [0] the wrong prop, [1] the key
    engine::Handle<engine::Node> yaoshi;
    engine::Handle<engine::SkeletonPlayerBase> skeletonAnimation;

private:
    AT_TaskItem_HTMY_HYS* Chest() const;
    void ChestSays(int textId);
    void DrawEnded(int r);
};
