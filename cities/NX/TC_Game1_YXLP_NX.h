#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cities/NX/AT_IssueTask_YXLP_NX.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

// The five-wheel lock (gameID 1): a tap on a wheel turns it on by one digit,
// 9 round to 0; reading 8, 6, 6, 3, 0 wins (0.2 s, the success pop-up, then
// the panel closes and the task completes). A paid skip shows the code and
// wins the same way. Solved, the wheels take no tap.
class TC_Game1_YXLP_NX : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_YXLP_NX>& f);

    static constexpr int kWheels = 5;
    static constexpr std::array<int, kWheels> kCode{8, 6, 6, 3, 0};

    TC_Game1_YXLP_NX();

    void OnCreate() override;
    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void Z_ClickNums(int index);
    void SkipGame() override;

    bool Reads(const std::array<int, kWheels>& code) const { return nowIndex == code; }

    std::vector<engine::Handle<engine::Image>> di_Img;
    std::vector<engine::Handle<engine::Node>> nums;  // wheel w's digit d at w * 10 + d
    engine::Handle<AT_IssueTask_YXLP_NX> aT_IssueTask_YXLP_NX;
    engine::Handle<engine::Button> skipButton;
    std::array<int, kWheels> nowIndex{};

protected:
    AT_TaskBase* PanelTask() const override { return aT_IssueTask_YXLP_NX.Get(); }
    engine::Node* SkipButton() const override;

private:
    engine::Node* Digit(int wheel, int digit) const;
    void SetWheelsLive(bool live);
    void Win();
};
