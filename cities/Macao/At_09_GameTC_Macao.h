#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"

class AT_IssueTask;

// The piano (gameID 9): its keys carry the melody's notes dealt in shuffled
// order at the first opening; the last N keys played are kept, and as soon
// as they equal the melody (N notes) the game is won. It cannot be lost.
class At_09_GameTC_Macao : public BaseGamePanel {
public:
    static void Describe(engine::Fields<At_09_GameTC_Macao>& f);

    static inline const std::vector<std::string> kNoteNames = {"_do",  "_ruai", "_mi", "_fa",
                                                               "_suo", "_la",   "_xi"};

    void InitPanel() override;
    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override { OnGameSuccess(); }

    // Deals the melody's notes to the keys (a shuffled copy, key k note k).
    void Register();
    // Key `keyIndex` played.
    void OnClick(int keyIndex);
    bool CheckResult() const;
    void OverGame(bool win);
    void OnGameSuccess();

    std::vector<engine::Handle<engine::Node>> _pianoKeys;
    std::vector<int> _currectIDs;  // the melody, note ids in playing order
    std::vector<int> _keyIDs;      // the note of each key, as dealt
    std::deque<int> _checkIDs;     // the notes played last, oldest first
    engine::Handle<AT_IssueTask> _task;
    engine::Handle<engine::Node> _btn_Skip;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return _btn_Skip.Get(); }

private:
    panelsteps::Ending ending_;
};
