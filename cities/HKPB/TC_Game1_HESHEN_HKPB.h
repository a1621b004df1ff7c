#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_PHTMX_HKPB;

// The river-god quiz (gameID 1): one question, the answer buttons in order;
// index 2 is right. A wrong answer loses (texts 2218, 2217) and its retry
// asks the same question again; giving up fails the task and closes the
// panel. A win completes the task and closes the panel.
class TC_Game1_HESHEN_HKPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_HESHEN_HKPB>& f);

    static constexpr int kReasonText = 2218;
    static constexpr int kAgainText = 2217;

    void InitPanel() override;
    void InitEvent();
    void SelectedAnswer(int selectedIdx);
    // The skip ad's outcome; only a watched one acts.
    void SeeAdCallBack(bool ok);
    void SkipGame() override { SeeAdCallBack(true); }

    std::vector<engine::Handle<engine::Button>> choose_btns;
    engine::Handle<AT_Issue_PHTMX_HKPB> taskcomp;
    engine::Handle<engine::Node> skip_btn;
    int rightIdx = 2;
    bool isCanClick = true;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    // Only while an answer is still open.
    bool CanSkip() const override;

private:
    // The success pop-up, then the task's completion and the panel closed.
    void Win();
};
