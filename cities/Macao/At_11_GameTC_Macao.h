#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"

namespace engine {
class Text;
class UiGroup;
}  // namespace engine
class AT_IssueTask;

// The number (gameID 11): four clue pictures fade in turn in an endless
// cycle (2.6 s each) while the player counts four digits up (each wrapping
// after its limit) and confirms; only the expected number wins. A wrong one
// offers a retry, which restarts the cycle and keeps the digits.
class At_11_GameTC_Macao : public BaseGamePanel {
public:
    static void Describe(engine::Fields<At_11_GameTC_Macao>& f);

    static constexpr int kFailText = 2916;
    static constexpr int kAgainText = 2915;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kClueWait = 2.3f;

    void InitPanel() override;
    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override { OnGameSuccess(); }

    void OnClick(int index);
    void OnConfirm();
    std::string GetNumber() const;
    bool CheckResult() const { return GetNumber() == _currectNumber; }
    void OverGame(bool win);
    void OnGameSuccess();
    void OnGameFailure();
    void ResetGame();

    std::vector<engine::Handle<engine::UiGroup>> _showItems;
    std::vector<engine::Handle<engine::Node>> _btns_Click;
    std::vector<engine::Handle<engine::Text>> _texs_ShowNumbers;
    std::vector<int> _numberLimit;
    std::vector<int> _btnNumber = {0, 0, 0, 0};
    std::string _currectNumber = "1759";
    engine::Handle<AT_IssueTask> _task;
    engine::Handle<engine::Node> _btn_Skip;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return _btn_Skip.Get(); }

private:
    void OnRefreshShowNumbers();
    void InitSeq();
    engine::Sequence showtSeq_;
    bool hasSeq_ = false;
    panelsteps::Ending ending_;
};
