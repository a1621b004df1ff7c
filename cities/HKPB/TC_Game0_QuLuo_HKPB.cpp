/*
 * Runs a timed singing game as a chain of tweens. The armed task reaches TriggerGame, which leads
 * through a countdown to InitGame; from there MovePointer, Sweep and SweepEnded call one another
 * once per syllable until the song is won or lost. Taps arrive in between through SelectRoleSing
 * and set a flag that SweepEnded checks. current_row and row_idx name the syllable, and isOk says
 * whether the song is running. A loss calls Stop before its pop-up, so that nothing left of the
 * chain can act on the song.
 */
#include "cities/HKPB/TC_Game0_QuLuo_HKPB.h"

#include "cities/HKPB/AT_Issue_QL_HKPB.h"
#include "cities/HKPB/HKPBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game0_QuLuo_HKPB::Describe(engine::Fields<TC_Game0_QuLuo_HKPB>& f) {
    using T = TC_Game0_QuLuo_HKPB;
    f.Base<BaseGamePanel>();
    f.Field("pointer", &T::pointer);
    f.Field("song_parent", &T::song_parent);
    f.Field("crocodile", &T::crocodile);
    f.Field("mussel", &T::mussel);
    f.Field("crocodile_btn", &T::crocodile_btn);
    f.Field("mussel_btn", &T::mussel_btn);
    f.Field("wait_obj", &T::wait_obj);
    f.Field("skip_btn", &T::skip_btn);
}

using engine::Node;
using engine::Vec3;
using nodesteps::SetShown;

// Indexed by syllable; it decides both the colour of a syllable and which button is right for it.
const std::array<int, TC_Game0_QuLuo_HKPB::kSyllables> TC_Game0_QuLuo_HKPB::song_types = {
    0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1};

// The rows split syllables 0 to 24 in singing order. The same numbers index song_types, moves and
// the children of song_parent, so a change to one has to be carried through to the others.
const std::vector<std::vector<int>> TC_Game0_QuLuo_HKPB::indexs = {
    {0, 1},       {2, 3, 4, 5}, {6, 7},   {8, 9},   {10, 11, 12},
    {13, 14, 15}, {16, 17},     {18, 19}, {20, 21}, {22, 23, 24},
};

const std::array<std::array<Vec3, 2>, TC_Game0_QuLuo_HKPB::kSyllables> TC_Game0_QuLuo_HKPB::moves =
    {{
        {{{-225, 109, 0}, {-182, 117, 0}}}, {{{-146, 122, 0}, {-101, 131, 0}}},
        {{{-164, 52, 0}, {-120, 60, 0}}},   {{{-95, 63, 0}, {-72, 68, 0}}},
        {{{-40, 73, 0}, {4, 81, 0}}},       {{{29, 84, 0}, {52, 87, 0}}},
        {{{-224, 112, 0}, {-159, 124, 0}}}, {{{-136, 126, 0}, {-91, 136, 0}}},
        {{{-102, 62, 0}, {-38, 73, 0}}},    {{{-14, 76, 0}, {51, 90, 0}}},
        {{{-225, 111, 0}, {-158, 123, 0}}}, {{{-128, 128, 0}, {-62, 138, 0}}},
        {{{-39, 142, 0}, {6, 150, 0}}},     {{{-175, 50, 0}, {-110, 60, 0}}},
        {{{-81, 65, 0}, {-17, 79, 0}}},     {{{7, 82, 0}, {49, 91, 0}}},
        {{{-224, 113, 0}, {-180, 120, 0}}}, {{{-158, 123, 0}, {-94, 135, 0}}},
        {{{-82, 65, 0}, {-38, 72, 0}}},     {{{-15, 77, 0}, {50, 90, 0}}},
        {{{-222, 113, 0}, {-159, 124, 0}}}, {{{-125, 130, 0}, {-59, 141, 0}}},
        {{{-173, 50, 0}, {-107, 61, 0}}},   {{{-74, 67, 0}, {-52, 71, 0}}},
        {{{-29, 75, 0}, {-15, 84, 0}}},
    }};

AT_TaskBase* TC_Game0_QuLuo_HKPB::PanelTask() const {
    return taskComp.Get();
}

// Turns row and position into a syllable number: row 4, position 2 is syllable 12. Outside the
// song it gives -1, which callers must check before they index song_types or moves.
int TC_Game0_QuLuo_HKPB::Syllable() const {
    if (current_row < 0 || current_row >= static_cast<int>(indexs.size())) return -1;
    const auto& row = indexs[static_cast<size_t>(current_row)];
    if (row_idx < 0 || row_idx >= static_cast<int>(row.size())) return -1;
    return row[static_cast<size_t>(row_idx)];
}

Node* TC_Game0_QuLuo_HKPB::SyllableNode(int syllable) const {
    Node* song = song_parent.Get();
    return song && syllable >= 0 && syllable < song->ChildCount() ? song->GetChild(syllable)
                                                                  : nullptr;
}

void TC_Game0_QuLuo_HKPB::SetButtons(bool shown) {
    SetShown(mussel_btn, shown);
    SetShown(crocodile_btn, shown);
}

void TC_Game0_QuLuo_HKPB::ShowCrocodileIcon(bool shown) {
    if (AT_TriggerElement* c = crocodile.Get()) SetShown(c->TaskIconPos(), shown);
}

void TC_Game0_QuLuo_HKPB::HoldClose(bool held) {
    SetCloseLocked(held);
    SetShown(obj_Close, !held);
}

// ---- acceptance ------------------------------------------------------------------

void TC_Game0_QuLuo_HKPB::OnTaskArmed(AT_TaskBase& task) {
    // A task of another type fails the cast and starts nothing.
    if (auto* comp = dynamic_cast<AT_Issue_QL_HKPB*>(&task)) TriggerGame(*comp);
}

void TC_Game0_QuLuo_HKPB::TriggerGame(AT_Issue_QL_HKPB& comp) {
    taskComp = &comp;
    // Locked as well as hidden: the panel's pop-in shows its close button
    // when it ends, and the song must not be left by it.
    HoldClose(true);
    if (AT_TaskItem* m = mussel.Get()) hkpbsteps::SetBox(m->ElementContent(), false);
    if (AT_TriggerElement* c = crocodile.Get()) hkpbsteps::SetBox(c->ElementContent(), false);
    ShowCrocodileIcon(false);
    if (engine::Button* b = mussel_btn.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { SelectRoleSing(0); }));
    if (engine::Button* b = crocodile_btn.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { SelectRoleSing(1); }));
    // Both timers start now, so the mussel's answer comes at 2 s and the countdown at 4 s, two
    // seconds after it.
    PXUtils::TimeTween(kAnswerSeconds, {},
                       engine::Guard(this, [this] { hkpbsteps::Say(mussel.Get(), kAnswer, true); }))
        .SetTarget(this);
    PXUtils::TimeTween(kCountdownSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         // The task may end during the wait; without this check a
                                         // countdown would start for nothing.
                                         if (TaskOver()) return;
                                         panelsteps::StartCountdown(
                                             0, engine::Guard(this, [this] { InitGame(); }));
                                     }))
        .SetTarget(this);
}

// ---- the song --------------------------------------------------------------------

void TC_Game0_QuLuo_HKPB::InitGame() {
    // A countdown that ends after its task has ended starts nothing.
    if (TaskOver()) return;
    SetShown(pointer, true);
    SetShown(song_parent, true);
    ShowCrocodileIcon(false);
    // Clears every syllable first, since a stopped song leaves its rows switched on under the
    // hidden parent.
    HideSongOfRow(-1);
    current_row = 0;
    row_idx = 0;
    SetShown(wait_obj, true);
    // Two rows are visible at a time, the one being sung and the next, so the player can read
    // ahead.
    UpdateSongOfRow(0);
    UpdateSongOfRow(1);
    SetShown(pointer, true);
    ShowSkip();
    isCanSelectRole = false;
    // Has to be set before MovePointer, which returns at once while isOk is false.
    isOk = true;
    MovePointer();
}

void TC_Game0_QuLuo_HKPB::UpdateSongOfRow(int idx) {
    // SweepEnded asks for the row after the current one, which on the last row (9) is row 10; that
    // request ends here.
    if (idx < 0 || idx >= static_cast<int>(indexs.size())) return;
    for (int s : indexs[static_cast<size_t>(idx)]) {
        Node* n = SyllableNode(s);
        if (!n) continue;
        n->SetActive(true);
        // The colour is set each time a row appears, which also undoes the black that FailShow
        // leaves.
        if (auto* img = n->GetComponent<engine::Image>())
            img->SetColor(song_types[static_cast<size_t>(s)] == 0 ? kMusselColor : kCrocodileColor);
    }
}

void TC_Game0_QuLuo_HKPB::HideSongOfRow(int idx) {
    // A negative index means the whole song, not just one row.
    if (idx < 0) {
        if (Node* song = song_parent.Get())
            for (int i = 0; i < song->ChildCount(); ++i) song->GetChild(i)->SetActive(false);
        return;
    }
    if (idx >= static_cast<int>(indexs.size())) return;
    for (int s : indexs[static_cast<size_t>(idx)]) SetShown(SyllableNode(s), false);
}

// Starts one syllable: clears the last answer, opens the choice, brings the buttons back and sends
// the pointer to the syllable's start. Taps count from here, so the approach is already part of
// the answering time.
void TC_Game0_QuLuo_HKPB::MovePointer() {
    if (!isOk) return;
    const int s = Syllable();
    Node* p = pointer.Get();
    if (s < 0 || !p) return;
    isSelectSingRole = false;
    isCanSelectRole = true;
    // Each button shows the syllable being sung.
    Node* syllable = SyllableNode(s);
    auto* picture = syllable ? syllable->GetComponent<engine::Image>() : nullptr;
    for (engine::Button* b : {mussel_btn.Get(), crocodile_btn.Get()}) {
        // The syllable's picture goes on the button's second child, so a button with fewer than
        // two children is left as it is.
        if (!b || !picture || b->GetNode()->ChildCount() < 2) continue;
        if (auto* img = b->GetNode()->GetChild(1)->GetComponent<engine::Image>())
            img->SetSprite(picture->GetSprite());
    }
    SetButtons(true);
    const auto& move = moves[static_cast<size_t>(s)];
    // A new row starts with a jump to just before its first syllable: (-225, 109) less the lead
    // (30, 5) gives (-255, 104). Within a row the pointer glides on from where the last sweep
    // ended.
    if (row_idx == 0) p->SetLocalPosition(move[0] - kRowLead);
    // The tween is kept in the field so that Stop can kill it and the skip ad can pause it.
    tween = engine::tween::LocalMoveTo(p, move[0], kApproachSeconds)
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete(engine::Guard(this, [this] { Sweep(); }));
}

// The second half of a syllable, from its start to its end. The first sweep of a song also takes
// away wait_obj, which InitGame showed.
void TC_Game0_QuLuo_HKPB::Sweep() {
    if (nodesteps::IsShown(wait_obj)) SetShown(wait_obj, false);
    const int s = Syllable();
    Node* p = pointer.Get();
    if (s < 0 || !p) return;
    tween = engine::tween::LocalMoveTo(p, moves[static_cast<size_t>(s)][1], kSweepSeconds)
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete(engine::Guard(this, [this] { SweepEnded(); }));
}

void TC_Game0_QuLuo_HKPB::SweepEnded() {
    if (!isOk) return;
    // No right tap came in time. A wrong tap never gets this far, as SelectRoleSing has already
    // stopped the song.
    if (!isSelectSingRole) {
        Stop();
        FailShow();
        Lose();
        return;
    }
    ++row_idx;
    // Row 0 has two syllables: after the second, row_idx reaches 2, so the song goes to row 1,
    // position 0, shows row 2 and hides row 0.
    if (row_idx >= static_cast<int>(indexs[static_cast<size_t>(current_row)].size())) {
        row_idx = 0;
        ++current_row;
        if (current_row >= static_cast<int>(indexs.size())) {
            // Cleared before the win pop-up, so a late tap cannot turn the finished song into a
            // loss.
            isOk = false;
            HideSkip();
            Win();
            return;
        }
        UpdateSongOfRow(current_row + 1);
        HideSongOfRow(current_row - 1);
    }
    MovePointer();
}

// A right tap only sets the flag; the pointer finishes its sweep and SweepEnded moves on. The
// buttons stay hidden until the next syllable, which leaves one answer for each. Syllable 0 has
// type 0, so the mussel's button (0) is right and the crocodile's (1) loses at once.
void TC_Game0_QuLuo_HKPB::SelectRoleSing(int idx) {
    if (!isOk) return;
    SetButtons(false);
    const int s = Syllable();
    if (!isCanSelectRole || s < 0 || idx != song_types[static_cast<size_t>(s)]) {
        Stop();
        FailShow();
        Lose();
        return;
    }
    isSelectSingRole = true;
    isCanSelectRole = false;
}

// Ends the chain: with the tween killed and isOk false, neither SweepEnded nor SelectRoleSing goes
// on. The current row and position are kept, and InitGame resets them.
void TC_Game0_QuLuo_HKPB::Stop() {
    tween.Kill();
    HideSkip();
    isOk = false;
    isCanSelectRole = false;
    SetButtons(false);
}

void TC_Game0_QuLuo_HKPB::FailShow() {
    if (Node* song = song_parent.Get())
        for (int i = 0; i < song->ChildCount(); ++i)
            if (auto* img = song->GetChild(i)->GetComponent<engine::Image>())
                img->SetColor(kFailColor);
    ShowCrocodileIcon(true);
    SetShown(pointer, false);
    SetShown(song_parent, false);
}

// The crocodile's tap box, switched off in TriggerGame, comes back here so that it can be tapped
// again after the win.
void TC_Game0_QuLuo_HKPB::SuccessGame() {
    if (AT_TriggerElement* c = crocodile.Get()) hkpbsteps::SetBox(c->ElementContent(), true);
    ShowCrocodileIcon(true);
    SetButtons(false);
    SetShown(pointer, false);
    SetShown(song_parent, false);
}

// A retry goes straight to the countdown and not through TriggerGame, so the close button stays
// held and the mussel's answer is not repeated. Giving up fails the task first and then releases
// the button.
void TC_Game0_QuLuo_HKPB::Lose() {
    hkpbsteps::Lose(
        kReasonText, kAgainText,
        engine::Guard(
            this,
            [this] { panelsteps::StartCountdown(0, engine::Guard(this, [this] { InitGame(); })); }),
        engine::Guard(this, [this] {
            if (AT_Issue_QL_HKPB* t = taskComp.Get()) t->TaskManualFail();
            HoldClose(false);
        }));
}

// Shared by a finished song and a skipped one. The task is completed after the win display, and
// the close button is not released here.
void TC_Game0_QuLuo_HKPB::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (AT_Issue_QL_HKPB* t = taskComp.Get()) t->CompleteTask({0, 0, 0});
                            SuccessGame();
                        }));
}

void TC_Game0_QuLuo_HKPB::OnTaskTimeOut() {
    // isOk is true just while a song runs; before the countdown ends, or after a loss, there is no
    // sweep to stop.
    if (isOk) {
        Stop();
        SetShown(pointer, false);
    }
    HoldClose(false);
}

// ---- the skip ----------------------------------------------------------------------

void TC_Game0_QuLuo_HKPB::HoldForSkipAd(bool held) {
    // A pause keeps the pointer's place, so after the ad the syllable goes on with the time it had
    // left.
    if (held)
        tween.Pause();
    else
        tween.Play();
}

void TC_Game0_QuLuo_HKPB::SkipGame() {
    // With isOk false, a tween that plays on after the ad ends in SweepEnded without effect, and
    // CanSkip refuses a second skip.
    isOk = false;
    isCanSelectRole = false;
    tween.Pause();
    HideSkip();
    Win();
}

QV_COMPONENT(TC_Game0_QuLuo_HKPB);
