#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}
class AT_IssueTask_RZS_JL;
class AT_TaskItem_RZS_JL;

// The courtroom's evidence (gameID 5): its front view opens the evidence
// view, pages of evidence whose clue areas the player taps; once the nine
// clues (0, 1, 2, 6 to 11) are ticked, accusation choice 2 is the right
// one. The panel decides nothing itself: the judge's choice bubble does,
// and the skip is the task's.
class Game5_RZS_JL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game5_RZS_JL>& f);

    static constexpr int kSlot = 5;
    static constexpr int kRightChoice = 2;
    static std::vector<int> Clues() { return {0, 1, 2, 6, 7, 8, 9, 10, 11}; }

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    // The task's retry: the nine clues are open again.
    void OnTaskArmed(AT_TaskBase& task) override;

    // Bound in the scene.
    void ClickEvidenceTri();
    void CloseEvidence();
    // Page `index` shown, the others hidden (bound in code to the page tabs).
    void ChangeEvi(int index);
    void IsFinishFinding();

    engine::Handle<engine::Node> t;
    engine::Handle<engine::Node> evidence;
    engine::Handle<engine::Node> zhezhao1;
    std::vector<engine::Handle<engine::Node>> allEvi;
    engine::Handle<engine::Node> close_evi;
    engine::Handle<engine::Node> skipButton;
    std::vector<int> containsNum = Clues();
    engine::Handle<AT_IssueTask_RZS_JL> aT_IssueTask_RZS_JL;
    std::vector<engine::Handle<AT_TaskItem_RZS_JL>> aT_TaskItem_RZS_JLs;
    // The page tabs: tab i shows page i.
    std::vector<engine::Handle<engine::Image>> eviTabs;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    bool CaseOpen() const;
};
