/*
 * Lets the player draw coloured paths across a grid and checks whether they fill it. InitPanel
 * hands each cell its starting colour and index; taps arrive at ClickBlockOfIndex, which starts,
 * grows, cuts or closes a path. color_dics holds the cells of each colour in drawing order, while
 * seletectType and selectedIdx name the path being drawn and its last cell. Closing a path is the
 * one step that leads to CheckResult and from there to Win.
 */
#include "cities/HKPB/TC_Game4_LongJiao_HKPB.h"

#include <algorithm>
#include <string>

#include "cities/HKPB/AT_Issue_LJ_HKPB.h"
#include "cities/HKPB/Game4_Item_HKPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelSteps.h"

void TC_Game4_LongJiao_HKPB::Describe(engine::Fields<TC_Game4_LongJiao_HKPB>& f) {
    using T = TC_Game4_LongJiao_HKPB;
    f.Base<BaseGamePanel>();
    f.Field("btn_parent", &T::btn_parent);
    f.Field("tips_img", &T::tips_img);
    f.Field("tips_sps", &T::tips_sps);
    f.Field("skip_btn", &T::skip_btn);
}

// clang-format off
const std::array<int, TC_Game4_LongJiao_HKPB::kCells> TC_Game4_LongJiao_HKPB::data = {
    1, 0, 0, 0, 0, 2,
    0, 0, 3, 0, 0, 0,
    0, 0, 4, 0, 4, 0,
    0, 0, 0, 3, 0, 0,
    0, 0, 0, 1, 0, 0,
    0, 5, 0, 0, 2, 0,
    0, 5, 0, 0, 0, 0,
};

// Each end point in data has the same colour here: index 8 (row 1, column 2) is 3 in both. A
// change to one table must keep this match, and the 42 cells must all be coloured.
const std::array<int, TC_Game4_LongJiao_HKPB::kCells> TC_Game4_LongJiao_HKPB::completeData = {
    1, 4, 4, 4, 4, 2,
    1, 4, 3, 3, 4, 2,
    1, 4, 4, 3, 4, 2,
    1, 1, 1, 3, 2, 2,
    5, 5, 1, 1, 2, 2,
    5, 5, 2, 2, 2, 2,
    5, 5, 2, 2, 2, 2,
};
// clang-format on

AT_TaskBase* TC_Game4_LongJiao_HKPB::PanelTask() const {
    return taskComp.Get();
}

Game4_Item_HKPB* TC_Game4_LongJiao_HKPB::Cell(int idx) const {
    engine::Node* grid = btn_parent.Get();
    if (!grid || idx < 0 || idx >= grid->ChildCount()) return nullptr;
    return grid->GetChild(idx)->GetComponent<Game4_Item_HKPB>();
}

void TC_Game4_LongJiao_HKPB::InitPanel() {
    ShowSkip();
    InitData();
}

void TC_Game4_LongJiao_HKPB::InitData() {
    for (int i = 0; i < kCells; ++i)
        if (Game4_Item_HKPB* cell = Cell(i)) cell->Init(this, data[static_cast<size_t>(i)], i);
    color_dics.clear();
}

void TC_Game4_LongJiao_HKPB::OnTaskArmed(AT_TaskBase& task) {
    // The handle is not among the described fields; it is filled here, and a task of another type
    // leaves it alone.
    if (auto* comp = dynamic_cast<AT_Issue_LJ_HKPB*>(&task)) taskComp = comp;
}

void TC_Game4_LongJiao_HKPB::Select(int type, int idx) {
    seletectType = type;
    selectedIdx = idx;
    // Colours count from 1 and pictures from 0, so colour 3 shows tips_sps[2]. A colour without a
    // picture keeps the last one.
    if (engine::Image* tips = tips_img.Get();
        tips && type >= 1 && type <= static_cast<int>(tips_sps.size()))
        tips->SetSprite(tips_sps[static_cast<size_t>(type - 1)]);
}

bool TC_Game4_LongJiao_HKPB::CheckIsNearby(const Game4_Item_HKPB& cell) const {
    return selectedIdx == cell.top_idx || selectedIdx == cell.bottom_idx ||
           selectedIdx == cell.left_idx || selectedIdx == cell.right_idx;
}

void TC_Game4_LongJiao_HKPB::StartAt(Game4_Item_HKPB& cell, int type, int idx) {
    Select(type, idx);
    cell.ShowLight(true);
    cell.SetItemType(type);
}

void TC_Game4_LongJiao_HKPB::ClickBlockOfIndex(int type, int idx) {
    // A won puzzle, or one whose task has ended, takes no more taps.
    if (won_ || TaskOver()) return;
    Game4_Item_HKPB* cell = Cell(idx);
    if (!cell) return;
    // End points come first: they carry a colour of their own and would otherwise fall into the
    // branch that cuts a path.
    if (cell->isStartPoint) {
        auto path = color_dics.find(type);
        if (path == color_dics.end()) {
            engine::Log::Info("type: " + std::to_string(type));
            color_dics[type] = {idx};
            StartAt(*cell, type, idx);
            return;
        }
        std::vector<int>& cells = path->second;
        // An end point already on the path, be it the start or the closed end, restarts the path
        // instead of closing it.
        const bool held = std::find(cells.begin(), cells.end(), idx) != cells.end();
        // Only the colour being drawn closes here: closing another colour's
        // path from a neighbour would count a broken path among the 42
        // cells and let the puzzle be won with it.
        if (!held && type == seletectType && CheckIsNearby(*cell)) {
            // For colour 3 with end points 8 and 21, the path {8, 9, 15} closes on a tap at 21, as
            // 15 lies right above it, and becomes {8, 9, 15, 21}.
            cells.push_back(idx);
            // With no colour selected, a tap on a free cell cannot lengthen the closed path.
            seletectType = 0;
            selectedIdx = kNone;
            CheckResult();
            cell->ShowLight(true);
            cell->SetItemType(type);
            return;
        }
        // Clearing comes before StartAt, because the tapped end point may itself be on the old
        // path and must end up lit and coloured. Either end of a pair can become the new start.
        for (int c : cells)
            if (Game4_Item_HKPB* drawn = Cell(c)) drawn->ClearState();
        cells = {idx};
        StartAt(*cell, type, idx);
        return;
    }
    if (type != 0) {
        auto path = color_dics.find(type);
        if (path == color_dics.end()) return;
        std::vector<int>& cells = path->second;
        auto at = std::find(cells.begin(), cells.end(), idx);
        // Coloured by the skip's picture but on no path: nothing.
        if (at == cells.end() || at == cells.begin()) return;
        const size_t j = static_cast<size_t>(at - cells.begin());
        // Drawing goes on from the cell before the tapped one, which is cleared too: tapping 9 in
        // {8, 9, 15, 21} gives j = 1, selects 8 and leaves {8}. This also makes the cut colour the
        // current one.
        Select(type, cells[j - 1]);
        while (cells.size() > j) {
            if (Game4_Item_HKPB* drawn = Cell(cells.back())) drawn->ClearState();
            cells.pop_back();
        }
        return;
    }
    // A path grows one cell at a time, and only from its last cell; a tap further away is ignored.
    if (seletectType > 0 && CheckIsNearby(*cell)) {
        selectedIdx = idx;
        color_dics[seletectType].push_back(idx);
        cell->SetItemType(seletectType);
    }
}

void TC_Game4_LongJiao_HKPB::CheckResult() {
    size_t total = 0;
    // The far end point joins a path only when it closes, so a total of 42 means that all five
    // pairs are joined as well as every free cell used.
    for (const auto& [colour, cells] : color_dics) total += cells.size();
    if (total == static_cast<size_t>(kCells)) Win();
}

void TC_Game4_LongJiao_HKPB::SeeAdCallBack(bool ok) {
    if (!ok) return;
    // The solved picture; the drawn paths stay as they were.
    for (int i = 0; i < kCells; ++i)
        if (Game4_Item_HKPB* cell = Cell(i))
            cell->SetItemType(completeData[static_cast<size_t>(i)]);
    HideSkip();
    Win();
}

void TC_Game4_LongJiao_HKPB::Win() {
    // Set before the pop-up, so taps and the skip are refused while it is open.
    won_ = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            // The panel closes first and the task completes after it, for a solved
                            // puzzle and for the skip alike.
                            CloseWindow();
                            if (AT_Issue_LJ_HKPB* t = taskComp.Get()) t->CompleteTask({0, 0, 0});
                        }));
}

QV_COMPONENT(TC_Game4_LongJiao_HKPB);
