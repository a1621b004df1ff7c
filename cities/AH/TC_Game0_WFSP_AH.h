#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
class Text;
class UiGroup;
}  // namespace engine

class AT_IssueTask_WFSP_AH;

// The quiz (panel 0): four questions of four options about paper, brushes,
// ink and inkstones; one wrong answer loses (retry from question 1). The
// failure pop-up leaves the task's countdown running, the retry pauses it.
class TC_Game0_WFSP_AH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_WFSP_AH>& f);

    static constexpr int kFirstText = 3301;
    static constexpr int kAgainText = 3321;
    static constexpr int kFailText = 3322;
    static constexpr float kFadeSeconds = 0.5f;

    TC_Game0_WFSP_AH();

    // The option buttons answer with their number.
    void OnCreate() override;
    void InitPanel() override;
    void SkipGame() override;

    void ResetGame();
    void InitText();
    void Z_OnCLick(int index);
    void Z_BtnClick_Skip() { OnClickSkipButton(); }
    void GameSuc();
    void GameFail();

    // Whether `index` is the right option of question `turn`.
    bool IsRight(int turnIndex, int index) const;

    engine::Handle<AT_IssueTask_WFSP_AH> task;
    engine::Handle<engine::Node> skip;
    std::array<std::vector<std::string>, 4> turns;
    engine::Handle<engine::UiGroup> group;
    std::vector<engine::Handle<engine::Text>> txt_Infos;
    std::vector<engine::Handle<engine::Image>> img_Infos;
    int turn = 0;
    std::map<int, int> rightDic{{0, 0}, {1, 1}, {2, 1}, {3, 3}};

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }

private:
    void SetGroupInput(bool on);
    void FadeTo(float alpha, std::function<void()> then);

    engine::Tween fade_;
};
