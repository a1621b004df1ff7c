#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/DigitWheel.h"

class AT_IssueTask_DJJ_HZ;

// Panel 1, the five-wheel lock: a tap steps a wheel up one digit (9 to 0);
// 1, 3, 1, 2, 1 opens it and completes the task. No loss, time or skip.
class TC_Game1_DJJ_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_DJJ_HZ>& f);

    static constexpr int kWheels = 5;
    static constexpr std::array<int, kWheels> kCode = {1, 3, 1, 2, 1};

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void OnTaskTimeOut() override;
    bool IsOpen() const override { return isInOpen; }

    void Z_ClickNums(int index);
    int Shown(int wheel) const;

    std::vector<engine::Handle<engine::Image>> di_Img;
    std::vector<engine::Handle<engine::Node>> nums;  // wheel i's digit d at i * 10 + d
    engine::Handle<AT_IssueTask_DJJ_HZ> aT_IssueTask_DJJ_HZ;
    std::array<int, kWheels> nowIndex{};
    bool isInOpen = false;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    std::array<DigitWheel, kWheels> wheels_;
    bool opened_ = false;  // the code was read: the wheels take no taps
};
