/*
 * Drives a chain puzzle in which each pick must match the one before it. The notes' buttons all
 * lead to SetNoteClick, which compares the pick with lastNote and then extends the chain, wins or
 * starts the lose flow. failing_ shuts out further picks from a mismatch until the player retries
 * or gives up.
 */
#include "cities/TWG/TC_Game2_L3_TWG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"

void TC_Game2_L3_TWG::Describe(engine::Fields<TC_Game2_L3_TWG>& f) {
    using T = TC_Game2_L3_TWG;
    f.Base<TC_Game2_Room_TWG>();
    f.Field("notePar", &T::notePar);
    f.Field("notes", &T::notes);
    f.Field("isPropShow", &T::isPropShow);
    // Scene calls bind on the registered type only.
}

namespace tw = engine::tween;

void TC_Game2_L3_TWG::OnCreate() {
    TC_Game2_Room_TWG::OnCreate();
    for (const auto& h : notes) {
        TC_Game2_L3_Note_TWG* note = h.Get();
        engine::Button* b = note ? note->GetNode()->GetComponent<engine::Button>() : nullptr;
        if (!b) continue;
        engine::Handle<TC_Game2_L3_Note_TWG> nh(note);
        b->Clicked().Add(engine::Guard(this, [this, nh] { SetNoteClick(nh.Get()); }));
    }
}

void TC_Game2_L3_TWG::OnTaskArmed(AT_TaskBase& /*task*/) {
    SetNote();
    OfferSkipIfArmed();
}

void TC_Game2_L3_TWG::SetNote() {
    if (engine::Node* p = notePar.Get()) p->SetActive(true);
}

void TC_Game2_L3_TWG::SetNoteClick(TC_Game2_L3_Note_TWG* note) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (!note || !IsArmed() || failing_) return;
    TC_Game2_L3_Note_TWG* last = lastNote.Get();
    // A second tap on the same note is ignored before count goes up; otherwise count could reach
    // the total with notes still unpicked.
    if (note == last) return;
    ++count;
    tw::ScaleTo(note->GetNode(), 2.5f, 0.5f).SetEase(engine::Ease::OutBack);
    // The first pick of a chain has nothing to match, so it is accepted as it is.
    if (!last) {
        lastNote = note;
        return;
    }
    if (note->Matches(*last)) {
        note->isTrue = true;
        last->isTrue = true;
        // The matched predecessor disappears and cannot be picked again, while the newest note
        // stays visible as the one to match next.
        last->GetNode()->SetActive(false);
        lastNote = note;
        // count holds picks, not matches: with six notes, the sixth pick makes the fifth match and
        // wins.
        if (count == static_cast<int>(notes.size())) {
            HideNotes();
            HideSkip();
            Win();
        }
        return;
    }
    HideSkip();
    failing_ = true;
    lastNote = {};
    PXUtils::TimeTween(
        0.3f, {}, engine::Guard(this, [this] { LoseFlow(kFailTextID, kAgainTextID, TaskSlot()); }))
        .SetTarget(this);
}

void TC_Game2_L3_TWG::HideNotes() {
    for (const auto& h : notes)
        if (TC_Game2_L3_Note_TWG* n = h.Get()) n->GetNode()->SetActive(false);
}

// A failed chain may have hidden some notes and enlarged others to 2.5, so every note is shown
// again at its resting scale of 2 with its match flag cleared.
void TC_Game2_L3_TWG::GameAgain() {
    failing_ = false;
    count = 0;
    lastNote = {};
    for (const auto& h : notes) {
        TC_Game2_L3_Note_TWG* n = h.Get();
        if (!n) continue;
        n->isTrue = false;
        n->GetNode()->SetLocalScale({2, 2, 2});
        n->GetNode()->SetActive(true);
    }
    OfferSkipIfArmed();
}

// The notes are put away before the base class reports the failure to the task.
void TC_Game2_L3_TWG::CloseGame() {
    failing_ = false;
    HideNotes();
    TC_Game2_Room_TWG::CloseGame();
}

void TC_Game2_L3_TWG::SkipGame() {
    HideSkip();
    HideNotes();
    Win();
}

QV_COMPONENT(TC_Game2_L3_TWG);
