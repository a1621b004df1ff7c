#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerData.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}
class AT_IssueTask_LPZLH_CQ;

// The phone keypad (gameID 3): dial the customer's four digits (3, 7, 4, 1)
// and call. The right number closes the panel 2 s later and runs the
// delivery man's win show; a wrong one loses (toast 2604, then the failure
// and try-again pop-ups).
class Game3_LPZLH_CQ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game3_LPZLH_CQ>& f);

    static constexpr int kDigits = 4;
    static constexpr int kNone = 99;
    static constexpr int kCallKey = 10;
    static constexpr int kDeleteKey = 11;
    static constexpr int kWrongToast = 2604;
    static constexpr int kFailText = 2605;
    static constexpr int kAgainText = 2606;
    static constexpr int kSkipToast = 2607;
    static inline const char* const kCalledToast = "已拨通顾客电话...";

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;

    void ClickNumber(int digit);
    void Delete();
    void Call();
    // The key presses' own animation, for layouts that bind them.
    void OnPointerDown(engine::PointerData& data);
    void OnPointerUp(engine::PointerData& data);
    void OpenAllButton();
    void CloseAllButton();
    void SkipGame() override;

    engine::Handle<AT_IssueTask_LPZLH_CQ> aT_IssueTask_LPZLH_CQ;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<engine::Node> closeButton;
    std::vector<engine::SpritePtr> numsSp;
    engine::SpritePtr star;
    std::vector<engine::Handle<engine::Image>> numsImg;
    engine::Handle<engine::Image> call;
    std::vector<engine::SpritePtr> cal;                     // [0] idle, [1] ready to call
    std::vector<engine::Handle<engine::Image>> allButtons;  // digits 0-9, call 10, delete 11
    std::vector<engine::Handle<engine::Image>> realAllBtn;
    engine::Handle<engine::Image> del;
    std::array<int, kDigits> result{3, 7, 4, 1};
    std::vector<int> inputNums;
    int nowPos = 0;
    int nowPointDown = kNone;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    void PointChange();
    void JudgeWin();
    void Show(int position, const engine::SpritePtr& sprite);
    void SetCall(int look);
    void Retry();
    void GiveUp();
    void Won(float closeAfter);
};
