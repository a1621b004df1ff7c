#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cities/LN/GamePanel_LN.h"
#include "engine/audio/AudioClipField.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class AT_IssueTask_JCB_LN;
class BirdMove_LN;

// The bird shooting (panel 2): three birds fly their loops while the
// crosshair sweeps its own path back and forth; three shots each fell the
// bird under the crosshair. Three hits win; the third shot with fewer loses
// and may be retried (three shots, all birds, time on the bar). Shots and
// fallen birds last while the panel is closed and opened again.
class TC_Game3_JCB_LN : public GamePanel_LN {
public:
    static void Describe(engine::Fields<TC_Game3_JCB_LN>& f);

    static constexpr int kLossText = 2509;
    static constexpr int kRetryText = 2510;
    static constexpr int kShots = 3;
    static constexpr float kShotSeconds = 0.2f;
    static constexpr float kSweepSeconds = 10;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    // Bound in the scene to the fire button.
    void ClickFrie();
    void IsGameOver();
    void CrosshairMove();
    void SetTargetObj(BirdMove_LN* b);
    // Clears the target only while no bird is under the crosshair.
    void SetTargetObjIsNull();
    void SetCrosshair(int index, bool on);
    void GameAgain() override;
    void SkipGame() override;
    // The task closed while the panel is open: the failure pop-up without a
    // slot, then the panel closes.
    void OnTaskTimeOut() override;

    engine::Handle<AT_IssueTask_JCB_LN> aT_IssueTask_JCB_LN;
    std::vector<engine::Handle<BirdMove_LN>> bird;
    engine::Handle<engine::Image> crosshair;
    engine::SpritePtr noHit;
    engine::SpritePtr yesHit;
    std::vector<engine::Handle<engine::Node>> paths;
    // 0..2 the shot markers, 3 the shot that flies to the crosshair.
    std::vector<engine::Handle<engine::Node>> blood;
    engine::AudioClipPtr hitBirdClip;
    engine::Handle<BirdMove_LN> targetObj;
    std::array<bool, kShots> unlock{};
    int clickCount = 0;
    int hitCount = 0;
    engine::Vec3 startPos;
    engine::Vec3 targetPos;
    bool isFrie = false;
    bool tcState = false;
    bool isOver = false;
    bool isCrosshairInit = false;

protected:
    AT_IssueTask* Task() const override;
    bool CanSkip() const override;

private:
    void ShowCrosshair(bool hit);
    engine::Tween sweep_;
    engine::Tween opened_;  // the birds' start once the body has popped in
};
