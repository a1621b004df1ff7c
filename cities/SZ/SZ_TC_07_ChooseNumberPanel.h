#pragma once

#include <array>
#include <string>
#include <vector>

#include "cities/SZ/SZ_OverlayWindow.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class SZ_AT07;
class SZ_TC_07;

// The number window of the box: four wheels stepped up by taps (9 wraps to
// 0), kept for the visit. The right code completes the task and opens the
// box; a wrong one shows the failure with an empty reason and fails the task
// (no retry). The skip shows 6 8 3 7 and wins.
class SZ_TC_07_ChooseNumberPanel : public SZ_OverlayWindow {
public:
    static void Describe(engine::Fields<SZ_TC_07_ChooseNumberPanel>& f);

    static constexpr int kWheels = 4;

    // The skip's digits; the authored code should be these.
    static const std::vector<int>& SkipDigits();

    void InitButton();
    // The box's task and panel given, the buttons bound, the window opened.
    void InitPanel(SZ_AT07& at, SZ_TC_07& tc);
    void InitPanel(AT_IssueTask& task) override;
    void OpenPanel() override;
    void ClosePanel() override;
    void ClickNumber(int id);
    bool CheckingVlaueIsCorrect() const;
    void SetClickValues(const std::vector<int>& values);
    void Btn_ClickComfirm();
    void ManualCloseTaskSuccess();
    void ManualCloseTaskFailure();
    void OnViewAdCompleted(bool success) override;

    // The wheels' digits as one text, in order.
    std::string Code() const;
    int Wheel(int id) const { return id >= 0 && id < kWheels ? _clickcount[id] : 0; }

    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<engine::Handle<engine::Image>> touristValues;
    std::vector<engine::SpritePtr> chooseValuesSp;
    engine::Handle<engine::Button> buttonComfirm;

protected:
    AT_TaskBase* WindowTask() const override;

private:
    void ShowWheel(int id);
    void SetInputsInteractable(bool on);

    std::array<int, kWheels> _clickcount{};
    engine::Handle<SZ_AT07> _at07;
    engine::Handle<SZ_TC_07> _tc07;
};
