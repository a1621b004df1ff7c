#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The escort (slot 1): the giver walks through the scene in five scripted
// rounds and asks for four things in turn: a drink (item 0), the goods just
// bought (item 1), a clay figurine (item 2), then 10 s of rest without a tap
// on it. Each find sends it walking to the next stop; the last walk ends
// with the success pop-up and the completion.
class AT_IssueTask_FZ_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_FZ_TJ>& f);

    static constexpr int kFirstRequestText = 2004;  // 2004..2007, one a round
    static constexpr float kRestSeconds = 10;
    static constexpr float kFirstWalkSpeed = 1.5f;  // units per second
    // The giver's looks, entries of triggerSpi.
    static constexpr int kLookWalk = 0, kLookCarry = 1, kLookRest = 2, kLookDrink = 4;
    static constexpr int kOrderBehind = 4, kOrderFront = 26;

    // The slot's set-up on every visit: the helpers show only once finished.
    void InitFZ();
    // The base trigger, then round 0 (the drink asked for).
    void TriggerTask() override;
    // Item 0 alone answers; the others in their rounds.
    void InitATItem() override;
    // The find without the completion test, then the next round.
    void ClickAchieveItem(int clickItemIndex) override;
    // The completion comes only at the end of the last walk.
    void CompleteTask(engine::Vec3 position) override;
    // The failure pop-up without a reason, then the manual failure.
    void TaskTimeOut() override;
    // Counts the rest down while it runs.
    void OnUpdate() override;
    // Plays round roundTimes and moves on to the next.
    void ChangeRound();

    engine::Handle<engine::Node> triggerTrans;
    engine::Handle<engine::SpriteRenderer> triggerSR;
    std::vector<engine::SpritePtr> triggerSpi;
    std::vector<engine::Handle<engine::Node>> triggerPosition;  // waypoints 0..6
    engine::Handle<ElementContent> triggerEC;
    engine::Handle<ElementContent> taskEC;
    std::vector<engine::Handle<engine::Node>> hidePeople;
    int roundTimes = 0;
    bool isStart = false;  // the rest is counted down
    float waitTimer = kRestSeconds;
    std::vector<std::string> triggerChat{"走不动啦，我想喝点水。", "我刚买的东西还没拿。你帮我拿！",
                                         "再买个泥人送人吧。", "好累啊，我歇歇吧。"};

protected:
    void OnTriggerGranted() override;

private:
    void PlayRound(int round);
    // The request of `round` in the task's bubble at the giver, on `side`.
    void NewBubble(int round, ChatOffset side);
    void SetBoxes(bool on);
    void SetLook(int look);
    void SetOrder(int order);
    // Item i answers its tap and joins the hint glow.
    void OpenItem(int i);
    engine::Tween WalkTo(int waypoint, float seconds);
    void EndBubble();

    engine::Sequence walk_;
    engine::Tween wait_;
    bool lastWalkDone_ = false;
};
