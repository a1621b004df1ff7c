#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AT_IssueTask_SJQ_JL;

// The kettle (gameID 0): seven cups of 100 units at fixed temperatures are
// poured into 400 units at 100 degrees until the kettle holds exactly 80
// degrees (won) or 800 units (lost). The mix is computed in 32-bit floats in
// a fixed order, so only 30 + 40 + 90 and 20 + 40 + 90 + 90 land on 80.
class Game0_SJQ_JL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game0_SJQ_JL>& f);

    static constexpr int kAgainText = 2700;
    static constexpr int kFailText = 2701;
    static constexpr float kStartContent = 400;
    static constexpr float kStartTemperature = 100;
    static constexpr float kFullContent = 800;
    static constexpr float kTarget = 80;
    static constexpr float kCupUnits = 100;
    static constexpr float kStreamSpeed = 0.5f;  // fill per second
    static constexpr float kLevelFade = 0.2f;

    struct Kettle {
        float content = kStartContent;
        float temperature = kStartTemperature;
    };
    // One cup of `degrees` poured into `k`.
    static Kettle Pour(Kettle k, int degrees);
    // The integer part followed by "°C".
    static std::string DegreesText(float degrees);

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void ClickCup(int id);
    static int ChangeIdToTemp(int id);
    void ChangeBtnState(bool isOpen);
    void GameAgain();
    void SkipGame() override;

    engine::Handle<engine::Text> waterCupText;
    engine::Handle<engine::Text> temperatureText;
    engine::Handle<engine::Image> water;
    std::vector<engine::Handle<engine::Image>> cups;
    std::vector<engine::Handle<engine::Image>> content;
    engine::Handle<engine::Node> waterCup;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_SJQ_JL> aT_IssueTask_SJQ_JL;
    int nowPos = 0;
    float nowContent = kStartContent;
    float nowTemperature = kStartTemperature;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    void Poured();
    void Judge();
    void Win();
    void GiveUp();
    // Level image `i` faded to `alpha`, then `then` (at once without it).
    void FadeLevel(int i, float alpha, std::function<void()> then = {});
    void SetCupShown(int id, bool shown);
    void SetTemperatureText(const std::string& text);
};
