#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class AT_IssueTask_HM_AH;

// The ink tapping (panel 3): 200 taps on one button, counted in three
// digits, win; there is no skip. Taps count only while the task runs and
// its slot's time has not run out.
class TC_Game3_HM_AH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_HM_AH>& f);

    static constexpr int kTaps = 200;

    TC_Game3_HM_AH();

    // The task given (or retried): a fresh count.
    void OnTaskArmed(AT_TaskBase& armed) override;
    void OnTaskTimeOut() override;

    void InitGame();
    void ClickBeatBtn();
    void AddOne();
    void ChangePointNumbers(int points);
    void GameAgain();

    engine::Handle<engine::Button> beatBtn;
    std::vector<engine::Handle<engine::Image>> pointNumbers;
    std::vector<engine::SpritePtr> numberSpis;
    engine::Handle<engine::Image> add;
    std::vector<engine::Handle<engine::Node>> people;
    engine::Handle<engine::Node> one;
    engine::Handle<engine::Node> father;
    engine::Handle<AT_IssueTask_HM_AH> aT_IssueTask_HM_AH;

    bool isFirst = true;
    int clickTimes = 0;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void SetBeatable(bool on);

    bool armed_ = false;     // set up once: later armings are retries
    bool counting_ = false;  // taps count
    bool posing_ = false;
    bool markerSet_ = false;
    engine::Vec3 markerStart_{};
};
