#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

namespace engine {
class Text;
}

// The fire watch, played in the scene: for 30 s fires light one after
// another at the task's items (fire 0 first), the player taps burning ones
// out. Five burning at once lose (the failure pop-up with no reason and no
// retry); once the time is over the last fire put out wins.
class AT_IssueTask_HLZ_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HLZ_CQ>& f);

    static constexpr int kLosingFires = 5;
    static constexpr float kGameSeconds = 30;
    static constexpr float kOutAlpha = 0.01f;

    void OnUpdate() override;
    // A tap on a burning fire puts it out.
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    // One frame of the routine: the clock and, once per fire place, the
    // countdown to the next fire.
    void Step(float dt);
    // Lights the next fire (the argument is not used).
    void Flash(int index);
    void ChangeText();
    // The countdown after a fire, by the time left: 12 s at the start,
    // 10.8 s at the end.
    static float NextTimer(float timeLeft) { return 12 - 0.2f * (6 - timeLeft / 5); }

    std::vector<engine::Handle<engine::SpriteRenderer>> fireSpis;
    engine::Handle<engine::Text> fireNumTxt;
    engine::Handle<engine::Node> fireTips;
    int fireNum = 0;
    bool totalSwitch = false;
    float totalTime = kGameSeconds;
    float dotimer = 11;
    bool isFirst = true;
    int flashNum = 0;
    int theLastTime = 0;
    std::vector<int> usedNum;
    bool isSame = true;

protected:
    void OnTriggerGranted() override;

private:
    void Lose();
    void Win();
    void HideFires();

    bool decided_ = false;  // won or lost: taps count no more
};
