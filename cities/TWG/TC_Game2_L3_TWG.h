#pragma once

#include <vector>

#include "cities/TWG/TC_Game2_L3_Note_TWG.h"
#include "cities/TWG/TC_Game2_Room_TWG.h"
#include "engine/core/Node.h"

// The note room (stage 2, gameID 3): pick the notes one after another so that
// each matches the one before it (same index or same colour); every note
// picked in one chain wins, a pick that does not match fails.
class TC_Game2_L3_TWG : public TC_Game2_Room_TWG {
public:
    static void Describe(engine::Fields<TC_Game2_L3_TWG>& f);

    static constexpr int kFailTextID = 639, kAgainTextID = 638;

    void OnCreate() override;
    void SetNote();
    // The stage was given: the notes show and the skip is offered.
    void OnTaskArmed(AT_TaskBase& task) override;
    void SetNoteClick(TC_Game2_L3_Note_TWG* note);
    void GameAgain() override;
    void CloseGame() override;
    void SkipGame() override;

    engine::Handle<engine::Node> notePar;
    std::vector<engine::Handle<TC_Game2_L3_Note_TWG>> notes;
    engine::Handle<TC_Game2_L3_Note_TWG> lastNote;
    int count = 0;            // picks so far
    bool isPropShow = false;  // authored, not read

private:
    void HideNotes();
    bool failing_ = false;  // a failed pick waits for the retry
};
