#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"

namespace engine {
class UiGroup;
}
class AT_IssueTask;

// The turned characters (gameID 10): two rounds of pictures, each dealt a
// quarter, half or three-quarter turn; the player selects a picture, turns
// it a quarter at a time and confirms the round. A confirm with a picture
// off upright fails the task at once (no retry); two right rounds win.
// Round r's pictures are the buttons _items[r] (index = picture), its fade
// group _rounds[r].
class At_10_GameTC_Macao : public BaseGamePanel {
public:
    static void Describe(engine::Fields<At_10_GameTC_Macao>& f);

    static constexpr int kRounds = 2;
    static constexpr int kFailText = 2914;
    static constexpr float kTurnSeconds = 0.3f;

    void InitPanel() override;

    void OnClick(int index);
    void OnRotate();
    void OnConfirm();
    // Every picture of round `round` upright.
    bool CheckResult(int round) const;
    void OverGame(bool win);

    std::vector<engine::Handle<engine::UiGroup>> _rounds;
    std::vector<std::vector<engine::Handle<engine::Node>>> _items;
    std::vector<std::vector<engine::Handle<engine::Node>>> _selects;
    std::vector<std::vector<int>> _curRotateIndex;  // quarter turns from upright
    engine::Handle<AT_IssueTask> _task;
    int _roundIndex = 0;
    int _curClickID = -1;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void ShowRound(int round, bool shown);
    bool turning_ = false;
    panelsteps::Ending ending_;
};
