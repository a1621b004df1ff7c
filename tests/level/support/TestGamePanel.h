#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"

// The test city's mini-game: no game at all, just buttons that win, lose or
// skip, reporting through the shared pop-ups exactly as a city panel does.
// A round starts behind the 3-2-1 countdown, at the first opening and after
// every paid retry.
//
// Layout: main holds "btn_Win", "btn_Lose" and "btn_Skip", their Buttons
// wired to the Z_ handlers below; the close button is obj_Close.
class TestGamePanel : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TestGamePanel>& f) {
        f.Base<BaseGamePanel>();
        f.Field("task", &TestGamePanel::task);
        f.Field("failTextID", &TestGamePanel::failTextID);
        f.Field("againTextID", &TestGamePanel::againTextID);
        f.Method("Z_BtnClick_Win", &TestGamePanel::Z_BtnClick_Win);
        f.Method("Z_BtnClick_Lose", &TestGamePanel::Z_BtnClick_Lose);
        f.Method("Z_BtnClick_Skip", &TestGamePanel::Z_BtnClick_Skip);
    }

    static constexpr float kCountdownWait = 0.35f;
    static constexpr int kSkipAdType = 10;

    void InitPanel() override;

    void Z_BtnClick_Win();
    void Z_BtnClick_Lose();
    // Skips the round for a rewarded ad; a watched ad counts as a win.
    void Z_BtnClick_Skip();

    engine::Handle<AT_TaskBase> task;
    int failTextID = 102;    // the failure banner's reason
    int againTextID = 101;   // the retry question
    bool isPlaying = false;  // a round runs: the buttons answer
    int rounds = 0;          // rounds started, retries included

private:
    void StartRound();
    void Win();
    void GameAgain();
    void CloseGame();
    int SlotID() const;
};

// The giver of the test city's mini-game: the first accepted tap takes a bar
// slot and opens the panel `gameID` instead of a bubble with items to find.
class TestGameTask : public AT_IssueTask {
public:
    static void Describe(engine::Fields<TestGameTask>& f) {
        f.Base<AT_IssueTask>();
        f.Field("gameID", &TestGameTask::gameID);
    }

    void ClickTriggerEle() override;

    int gameID = 0;
};
