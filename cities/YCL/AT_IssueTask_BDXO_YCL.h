#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

// Lanterns shuffled at task start, never all left on their home places; tap
// one to select it, tap it again to let go, tap another to swap the two. The
// task completes when every lantern stands on its own home place.
class AT_IssueTask_BDXO_YCL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BDXO_YCL>& f);

    // Shuffles drawn before giving up on a layout whose places all coincide.
    static constexpr int kMaxShuffles = 1000;

    AT_IssueTask_BDXO_YCL() {
        isShowCount = true;
        isEleShowEffect = true;
        isShowInHandBook = true;
    }

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    void RandDengLong();
    void ClickDengLong(engine::Node* lantern, int index);
    // Every lantern stands on its own home place.
    bool isGameOver() const;

    std::vector<engine::Handle<engine::Node>> denglongPos;  // the lanterns, by item
    std::vector<engine::SpritePtr> denglongStartSpr;
    std::vector<engine::SpritePtr> denglongClickSpr;
    std::vector<engine::Vec3> startDengLongPos;  // the shuffled places
    std::vector<int> correctIndex;               // lantern i starts on the home of correctIndex[i]
    std::vector<int> clickIndex;  // lantern i stands on the home of correctIndex[clickIndex[i]]
    engine::Handle<engine::Node> lastDengLong;  // the selected lantern
    int lastItemIndex = -1;

private:
    int Count() const { return static_cast<int>(denglongPos.size()); }
    void ShowLook(int i, bool selected);
};
