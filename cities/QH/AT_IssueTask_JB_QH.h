#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class BaseGamePanel;
class MobileTouchCamera;

// The gas button (panel 5): a bar that drains 0.2 a second from 0.4 is kept
// up by taps (+0.1). The first two full bars do not win: the giver asks for
// a first and then a second item, the camera gliding to a point of the place
// before each request and reply; the third full bar wins. The phone
// vibrates once as each round starts. A drained bar loses the round.
class AT_IssueTask_JB_QH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JB_QH>& f);

    static constexpr int kPanel = 5;
    static constexpr int kAgainText = 3206;
    static constexpr int kEmptyText = 3207;
    static constexpr int kFirstInfoText = 3208;
    static constexpr int kWinningFinds = 2;

    // The bar of one round, apart from the panel.
    struct GasBar {
        static constexpr float kStart = 0.4f;
        static constexpr float kFallSpeed = 0.2f;
        static constexpr float kTap = 0.1f;
        float fill = kStart;
        // True when this step has drained it (at 0 or below).
        bool Drain(float seconds, float fallSpeed = kFallSpeed) {
            fill -= seconds * fallSpeed;
            return fill <= 0;
        }
        // True when this tap has filled it (at 1 or above).
        bool Tap() {
            fill += kTap;
            return fill >= 1;
        }
    };

    void OnCreate() override;
    void OnUpdate() override;
    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskManualFail() override;
    void ClickGasButton();
    void SkipGame();
    void ShowButtonAndVibration();
    void RecordCamerInfo();
    void ZeroCamerSpeed();
    void InitCamerSpeed();
    void SetStr();
    // The bar shown (the panel's bar image); a round starts at 0.4.
    float Fill() const { return bar_.fill; }
    void SetFill(float fill);
    bool IsLive() const { return IsTaskLive(); }

    engine::Handle<engine::Button> gasButton;
    std::vector<engine::SpritePtr> gasButtonSpi;
    std::vector<engine::Handle<engine::Node>> gameObjects;
    engine::Handle<engine::Node> transTarget;
    engine::Handle<engine::Image> progress;
    engine::Handle<BaseGamePanel> game5_JB;
    int findTimes = 0;
    std::vector<int> count_ele = {0, 0};
    std::vector<std::string> info = {"不行帮我去找点木头来吧。", "好，我们现在再试试看？",
                                     "还是不行，再找点石头来吧。", "这次应该可以了，来加把劲。"};
    bool isStart = false;
    float fallSpeed = GasBar::kFallSpeed;
    float move = 0;
    float scale = 0;
    float border = 0;

protected:
    void OnTriggerGranted() override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    void StartRound();
    void SetGasTaps(bool on);
    void Glide(std::function<void()> then);
    void ShowGiverLine(bool cut, bool nextRound);
    MobileTouchCamera* Camera() const;

    GasBar bar_;
    engine::Handle<MobileTouchCamera> camControl_;
    bool deciding_ = false;  // a full bar or a skip is being told
};
