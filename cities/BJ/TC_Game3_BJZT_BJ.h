#pragma once

#include <functional>
#include <vector>

#include "cities/BJ/BJZT_Sup_BJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_BJZT_BJ;

// The one-stroke drawing (gameID 5): ten nodes joined by sixteen lines. The
// player taps a chain of nodes; each step removes the line the two nodes
// share. All sixteen removed wins; a step between nodes with no shared line
// loses (text 720, then the try-again question 719, whose retry restores
// the board). Lines and lists stay as they are while the panel is closed.
class TC_Game3_BJZT_BJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_BJZT_BJ>& f);

    static constexpr int kLines = 16;
    static constexpr float kRestScale = 1.1f;
    static constexpr float kCheckedScale = 1.3f;
    static constexpr float kRemoveSeconds = 0.3f;
    static constexpr float kRestoreSeconds = 0.2f;
    static constexpr float kSkipSeconds = 0.2f;
    static constexpr int kAgainText = 719;
    static constexpr int kFailText = 720;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;

    void OnClickMinaHua(int index);
    // The first id the two lists share (searched along the shorter list's
    // partner, as the game always has); the same list gives -1 in
    // equalElement. False when they share none.
    bool CheckIsHaveEqualElement(const std::vector<int>& list1, const std::vector<int>& list2);
    void GameAgain();
    void GameFail();
    // The lines go and the drawing is won.
    void SkipGame() override;
    // A game played on after the time-out would win a task that has ended.
    void OnTaskTimeOut() override;

    // The body is up (opening or open).
    bool IsShowing() const;

    std::vector<engine::Handle<engine::Node>> mianhua;
    std::vector<engine::Handle<BJZT_Sup_BJ>> bJZT_Sup_BJs;
    std::vector<engine::Handle<engine::Node>> xian;
    engine::Handle<AT_IssueTask_BJZT_BJ> aT_IssueTask_BJZT_BJ;
    std::vector<engine::Handle<engine::Button>> mianhuaButton;
    engine::Handle<engine::Node> skipButton;

    int alreadyOnCheckedIndex = 0;
    bool isOnlyOne = true;
    int isDeletedCount = 0;
    int equalElement = -1;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    // Won by taps, or lost, while the ad played: that outcome stands.
    bool CanSkip() const override { return !isOver_ && !isLost_; }

private:
    BJZT_Sup_BJ* Sup(int i) const;
    engine::Node* Node(const std::vector<engine::Handle<engine::Node>>& list, int i) const;
    void SetNodeScale(int i, float s) const;
    void RemoveLine(int id);
    void Lose();
    void Win();
    // The success pop-up, then the task completes and the panel closes.
    void ShowWin();
    void KillLineTweens();
    void SetNodeTaps(bool on);

    // Won, skipped or given up: no further tap counts, so the game ends once.
    bool isOver_ = false;
    // A failing step's pop-ups are up: taps wait for the retry.
    bool isLost_ = false;
    std::vector<engine::Tween> lineTweens_;
};
