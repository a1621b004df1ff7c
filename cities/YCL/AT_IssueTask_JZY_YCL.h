#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pools/PXUvPlay_Sprite.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_JZY_YCL;

// Eight blinking finds, then a choice between two bubbles. Which bubble is
// tapped does not matter: the number drawn at level load decides (one chance
// in two), and after a lost choice the retry always wins. Every find moves
// the progress frame on by one picture.
class AT_IssueTask_JZY_YCL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JZY_YCL>& f);

    static constexpr int kFinds = 8;
    static constexpr int kDraws = 6;    // tempRand is drawn in [0, kDraws)
    static constexpr int kWinFrom = 3;  // a choice wins when tempRand >= kWinFrom
    static constexpr int kChoiceText = 826;
    static constexpr int kAgainText = 827;
    static constexpr int kFailText = 828;

    void InitTask() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;

    // Choice bubble 0 or 1 was tapped.
    void ClickBubble(int index);
    void GameAgain();
    void CloseGame();

    // The two bubbles take taps (all eight found, no choice made yet).
    bool IsChoiceOpen() const { return choiceOpen_; }

    engine::SpritePtr clickBubble;
    std::vector<engine::SpritePtr> bubble;  // the bubbles' normal looks, by index
    engine::SpritePtr startPerson;
    engine::SpritePtr endPersonA;             // after a winning choice
    engine::SpritePtr endPersonB;             // after a losing one
    std::vector<engine::SpritePtr> frameSpr;  // one for the start, one per find
    int sprIndex = 0;                         // next entry of frameSpr
    engine::Handle<engine::SpriteRenderer> frame;
    engine::Handle<PXUvPlay_Sprite> personAni;  // the giver's frame animation
    int tempRand = 0;
    std::vector<engine::Handle<AT_TaskItem>> aT_ClickBubble;

private:
    AT_TaskItem_JZY_YCL* Blinker(int i) const;
    void NextFrame();
    void SetBubbleBoxes(bool on);
    void OpenChoice();
    void PlayOutcome(const engine::SpritePtr& look);
    void StopBlinking();

    bool choiceOpen_ = false;
};
