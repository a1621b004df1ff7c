#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"

class At_13_Macao;
class At_13_gameBase_Macao;

// The casino (gameID 13): its four game buttons open the table of the
// gambler tapped this visit (OpenWindow(id)); a won game is recorded and
// saved, a lost one saves "0000" at once and offers a retry. While the
// finished casino's souvenir waits the panel cannot be closed (toast 2920).
class At_13_GameTC_Macao : public BaseGamePanel {
public:
    static void Describe(engine::Fields<At_13_GameTC_Macao>& f);

    static constexpr int kFailText = 2919;
    static constexpr int kAgainText = 2918;
    static constexpr int kCloseTipText = 2920;

    void InitPanel() override;
    void CloseWindow() override;
    void SkipGame() override { OnGameSuccess(); }

    void OpenWindow(int id);
    void OpenWindow0() { OpenWindow(0); }
    void OpenWindow1() { OpenWindow(1); }
    void OpenWindow2() { OpenWindow(2); }
    void OpenWindow3() { OpenWindow(3); }
    void ResetGame();
    void GameFailure();
    void OnGameSuccess();
    void OnGameFailure();
    void OverGame(bool win);
    void HideAllChildWindow(std::function<void()> hideAction);

    std::vector<engine::Handle<At_13_gameBase_Macao>> _gameBases;
    engine::Handle<At_13_Macao> _task;
    engine::Handle<engine::Node> _btn_Skip;
    int _curWindowIndex = -1;
    std::string _tcCloseTip = "当前弹窗还有未领取的奖励";

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return _btn_Skip.Get(); }
    bool CanSkip() const override;

private:
    At_13_gameBase_Macao* Game(int id) const;
    void SaveProgress(const std::string& data);
    panelsteps::Ending ending_;  // reopened once a result's pop-ups have closed
};
