#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_FoXiangShouBan;

// The four-digit lock (gameID 0): each tap steps its button's digit on,
// 9 round to 0 (the digits live in the buttons' texts); the moment all four
// read the code 2 7 1 6 the lock opens (the success pop-up, the panel
// closes, the task completes) and takes no more taps. A paid skip sets the
// code and wins the same way.
class TC_Game0_FXSB_LS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_FXSB_LS>& f);

    static constexpr std::array<int, 4> kCode{2, 7, 1, 6};

    TC_Game0_FXSB_LS();

    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;
    void CloseWindow() override;
    void SkipGame() override;

    void InitTC(AT_Issue_FoXiangShouBan& task);
    void ClickPWDOfIndex(int i);
    void CheckResult();
    void AtuoSucc();
    void OnclickSkipButton() { OnClickSkipButton(); }
    // The digit button i shows (0 when its text holds none).
    int Digit(int i) const;

    std::vector<engine::Handle<engine::Button>> pwd_btns;
    engine::Handle<engine::Node> skip_btn;
    std::array<int, 4> pwds = kCode;
    engine::Handle<AT_Issue_FoXiangShouBan> taskComp;
    bool isCanClick = true;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    bool CanSkip() const override { return !solved_ && BaseGamePanel::CanSkip(); }

private:
    void SetDigit(int i, int digit);
    void Win();

    bool solved_ = false;
};
