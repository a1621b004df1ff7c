#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_BaseTask_GC_HGSPB;

// The cabinet's code lock (gameID 3): four dials, each tap turns one on a
// digit (9 goes round to 0); the lock opens on the tap that makes them read
// the code, which the carved stone by the cabinet shows. No failure and no
// limit; a rewarded ad skips it. The dials keep their digits while the
// panel is closed.
//
// Layout: buttons[k] is dial k, its Image showing sprites[digit].
class TC_Game3_GuiCui_HGSPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_GuiCui_HGSPB>& f);

    TC_Game3_GuiCui_HGSPB();

    static constexpr int kDials = 4;
    static constexpr int kSlot = 9;

    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;

    void ClickButtonOfIndex(int idx);
    void CheckResult();
    // The code set on the dials and the cabinet opened.
    void SkipGame() override;
    // The digit dial k shows.
    int Digit(int k) const;
    bool IsSolved() const { return isSolved_; }

    std::vector<engine::Handle<engine::Button>> buttons;  // index = dial
    std::vector<engine::SpritePtr> sprites;               // index = digit
    std::array<int, kDials> password{4, 1, 8, 6};
    std::map<int, int> passward_dic;  // dial -> digit
    engine::Handle<engine::Node> skip_btn;
    engine::Handle<AT_BaseTask_GC_HGSPB> taskComp;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    // Solved by taps while the ad played: nothing left to skip.
    bool CanSkip() const override { return !isSolved_; }

private:
    void ShowDigit(int k, int digit);
    // The souvenir in the scene and the cabinet open.
    void OpenCabinet();

    bool isSolved_ = false;  // solved or skipped: the dials rest
};
