#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_YLYMP_SH;

// Panel 0, six dials: each tap turns a dial to its next figure (0-9, then
// 0; the first tap shows 0). All six at the answer complete the task and
// close the panel; there is no way to lose. The dials keep their figures
// over closings.
class TC_Game0_YLYMP_SH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_YLYMP_SH>& f);

    static constexpr int kDials = 6;

    TC_Game0_YLYMP_SH();

    // The taps from a fresh panel to `answer`: figure f needs f + 1 taps.
    static int TapsToReach(const std::array<int, kDials>& answer);

    void OpenGameWindow(std::function<void()> action) override;
    void ChangeFrgureBtn(int index);
    void IsGameOver();
    void SkipGame() override;
    void OnTaskTimeOut() override;

    std::vector<engine::SpritePtr> figureSpr;
    std::vector<engine::Handle<engine::Button>> btns;
    engine::Handle<AT_IssueTask_YLYMP_SH> aT_IssueTask_YLYMP_SH;
    engine::Handle<engine::Node> skipButton;
    std::vector<int> btnIndex;
    std::array<int, kDials> currentIndex{3, 7, 5, 2, 1, 2};
    bool isOne = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
};
