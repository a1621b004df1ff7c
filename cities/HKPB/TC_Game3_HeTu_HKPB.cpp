/*
 * Keeps one state per pattern in pattern_idxs and mirrors it on the pattern images and the block
 * grid. InitPanel fills the states and draws them; TriggerGameStart wires the taps when the task
 * is armed. A tap goes through ClickPattern, which stores the new state, to UpdateView, which
 * redraws the blocks, and on to CheckResult. isOver ends the play for taps and skip alike, whether
 * by a win, the skip or the task's time-out.
 */
#include "cities/HKPB/TC_Game3_HeTu_HKPB.h"

#include "cities/HKPB/AT_Issue_HT_HKPB.h"
#include "cities/HKPB/Game3_Block_Item_HKPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_HeTu_HKPB::Describe(engine::Fields<TC_Game3_HeTu_HKPB>& f) {
    using T = TC_Game3_HeTu_HKPB;
    f.Base<BaseGamePanel>();
    f.Field("wall_patterns", &T::wall_patterns);
    f.Field("sprites", &T::sprites);
    f.Field("content", &T::content);
    f.Field("taskComp", &T::taskComp);
    f.Field("skip_btn", &T::skip_btn);
}

// The state-0 lists (entries 0, 3, 6 and 9) hold 21, 20, 22 and 18 blocks, 81 in all with none
// twice. Lists of other states may share blocks between patterns: block 71 is in entry 1 (pattern
// 0, state 1) and entry 4 (pattern 1, state 1), so an edit here must keep the state-0 split
// intact.
const std::array<std::vector<int>, 12> TC_Game3_HeTu_HKPB::kBlocksList = {{
    {1, 2, 3, 4, 5, 6, 7, 16, 24, 32, 40, 48, 56, 64, 73, 74, 75, 76, 77, 78, 79},
    {10, 11, 12, 13, 14, 15, 16, 17, 19, 26, 28, 35, 37, 44, 46, 53, 55, 62, 64, 71, 80},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 24, 32, 40, 48, 56, 64, 72, 73, 74, 75, 76, 77, 78, 79, 80},
    {9, 12, 14, 18, 21, 23, 27, 30, 36, 39, 45, 54, 57, 63, 65, 66, 67, 68, 69, 70},
    {27, 28, 29, 30, 31, 32, 33, 34, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80},
    {0, 9, 13, 18, 22, 27, 31, 36, 40, 45, 49, 54, 58, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72},
    {0, 8, 11, 17, 20, 26, 29, 35, 37, 38, 41, 44, 46, 47, 50, 53, 55, 59, 62, 71, 72, 80},
    {1, 12, 17, 21, 26, 30, 32, 35, 39, 41, 42, 44, 48, 50, 51, 53, 56, 59, 60, 62, 68, 71, 73, 80},
    {7, 11, 16, 20, 25, 29, 33, 34, 37, 38, 42, 43, 46, 47, 51, 52, 55, 56, 60, 61, 65, 70, 79},
    {10, 13, 15, 19, 22, 25, 28, 31, 33, 34, 42, 43, 49, 51, 52, 58, 60, 61},
    {20, 24, 29, 33, 38, 42, 47, 51, 56, 57, 58, 59, 60},
    {15, 16, 23, 25, 31, 34, 39, 43, 47, 52, 55, 61, 63, 64, 65, 66, 67, 68, 69, 70},
}};

AT_TaskBase* TC_Game3_HeTu_HKPB::PanelTask() const {
    return taskComp.Get();
}

Game3_Block_Item_HKPB* TC_Game3_HeTu_HKPB::Block(int index) const {
    engine::Node* grid = content.Get();
    if (!grid || index < 0 || index >= grid->ChildCount()) return nullptr;
    return grid->GetChild(index)->GetComponent<Game3_Block_Item_HKPB>();
}

engine::Node* TC_Game3_HeTu_HKPB::Pattern(int i) const {
    engine::Node* walls = wall_patterns.Get();
    return walls && i >= 0 && i < walls->ChildCount() ? walls->GetChild(i) : nullptr;
}

void TC_Game3_HeTu_HKPB::ShowPattern(int i, int state) {
    engine::Node* n = Pattern(i);
    engine::Image* img = n ? n->GetComponent<engine::Image>() : nullptr;
    // Sprites are laid out like kBlocksList, three per pattern: pattern 2 in state 1 uses 2 * 3 +
    // 1 = 7.
    const size_t sprite = static_cast<size_t>(i * kStates + state);
    if (img && sprite < sprites.size()) img->SetSprite(sprites[sprite]);
}

void TC_Game3_HeTu_HKPB::Draw(int pattern, int state, bool shown) {
    // The index is not checked here, so callers must pass a pattern from 0 to 3 and a state from 0
    // to 2. The pattern goes along to ControlShow because two patterns can draw the same block.
    for (int b : kBlocksList[static_cast<size_t>(pattern * kStates + state)])
        if (Game3_Block_Item_HKPB* block = Block(b)) block->ControlShow(shown, pattern);
}

void TC_Game3_HeTu_HKPB::InitPanel() {
    // Without a task yet, the skip waits for TriggerGameStart to show it.
    if (taskComp.Get()) ShowSkip();
    pattern_idxs.clear();
    for (int i = 0; i < kPatterns; ++i) {
        // Never state 0: the wall opens mixed.
        const int s = engine::Random::Int(1, kStates);
        // A pattern opening at state 2 is one tap from state 0, one at state 1 two taps.
        pattern_idxs.push_back(s);
        ShowPattern(i, s);
        Draw(i, s, true);
    }
}

void TC_Game3_HeTu_HKPB::OnTaskArmed(AT_TaskBase& task) {
    // A task of another type is ignored and leaves the wall without tap listeners.
    if (auto* comp = dynamic_cast<AT_Issue_HT_HKPB*>(&task)) TriggerGameStart(*comp);
}

void TC_Game3_HeTu_HKPB::OnTaskTimeOut() {
    isOver = true;
    HideSkip();
    // Undoes the lock set by Win, which would otherwise hold the panel open for a souvenir that
    // can no longer come.
    SetCloseLocked(false);
}

void TC_Game3_HeTu_HKPB::TriggerGameStart(AT_Issue_HT_HKPB& comp) {
    // Stored before ShowSkip, since PanelTask answers from this handle.
    taskComp = &comp;
    ShowSkip();
    for (int i = 0; i < kPatterns; ++i) {
        engine::Node* n = Pattern(i);
        if (engine::Button* b = n ? n->GetComponent<engine::Button>() : nullptr)
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ClickPattern(i); }));
    }
}

void TC_Game3_HeTu_HKPB::ClickPattern(int i) {
    // pattern_idxs is empty until InitPanel has run, so the size check also covers an early tap.
    if (isOver || TaskOver() || i < 0 || i >= static_cast<int>(pattern_idxs.size())) return;
    const int next = (pattern_idxs[static_cast<size_t>(i)] + 1) % kStates;
    ShowPattern(i, next);
    // Must be stored before UpdateView, which reads the new state and works out the old one from
    // it.
    pattern_idxs[static_cast<size_t>(i)] = next;
    UpdateView(i);
}

void TC_Game3_HeTu_HKPB::UpdateView(int idx) {
    const int now = pattern_idxs[static_cast<size_t>(idx)];
    // Holds only for a single step forward: now 2 means the pattern came from 1, now 0 means it
    // wrapped round from 2.
    const int before = now == 0 ? kStates - 1 : now - 1;
    // The old state goes off before the new one comes on, because the two can share blocks:
    // pattern 0 has block 16 in states 0 and 1, and the reverse order would end by switching it
    // off.
    Draw(idx, before, false);
    Draw(idx, now, true);
    CheckResult();
}

void TC_Game3_HeTu_HKPB::CheckResult() {
    for (int s : pattern_idxs)
        if (s != 0) return;
    Win();
}

void TC_Game3_HeTu_HKPB::Win() {
    HideSkip();
    isOver = true;
    // The panel stays open on the finished picture until the souvenir is
    // taken. The giver stands in this panel and the slot's row shows the
    // reward as soon as the success is told, so the souvenir is in reach
    // while the close is locked.
    SetCloseLocked(true);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (AT_Issue_HT_HKPB* t = taskComp.Get()) t->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game3_HeTu_HKPB::SeeAdCallBack(bool ok) {
    if (!ok) return;
    isOver = true;
    // Draw only adds blocks here, so whatever the mixed states had drawn must be wiped first.
    for (int b = 0; b < kBlocks; ++b)
        if (Game3_Block_Item_HKPB* block = Block(b)) block->ClearState();
    // The finished picture; the pattern images keep their last pictures.
    for (int i = 0; i < static_cast<int>(pattern_idxs.size()); ++i) {
        pattern_idxs[static_cast<size_t>(i)] = 0;
        Draw(i, 0, true);
    }
    Win();
}

QV_COMPONENT(TC_Game3_HeTu_HKPB);
