/*
 * Runs a puzzle of moving discs between rings, where a ring's num is its disc and -1 means empty.
 * InitPanel deals the discs and gives the rings their tap callback; CLickYuanHuan then selects,
 * reselects or moves. After the deal and after every move FlashIcon updates the check marks, and
 * the win test reads those marks rather than the rings. Solving and skipping both end in Win,
 * which sets solved_ and so blocks further taps, and GameOver finishes the task.
 */
#include "cities/SY/TC_Game_14PLP_SY.h"

#include "cities/SY/AT_Task_14Bolt_SY.h"
#include "cities/SY/TC_Game_14PLP_IsRightPoint_SY.h"
#include "cities/SY/TC_Game_14PLP_YuanHuanDi_SY.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game_14PLP_SY::Describe(engine::Fields<TC_Game_14PLP_SY>& f) {
    using T = TC_Game_14PLP_SY;
    f.Base<BaseGamePanel>();
    f.Field("sprite_Num", &T::sprite_Num);
    f.Field("yuanhuan", &T::yuanhuan);
    f.Field("icons", &T::icons);
    f.Field("boltTask", &T::boltTask);
    f.Field("btn_Adv", &T::btn_Adv);
    f.Method("Z_Btnclick_Pass", &T::Z_Btnclick_Pass);
}

using Ring = TC_Game_14PLP_YuanHuanDi_SY;

namespace {

bool IsTurntable(int id) {
    return id == 10 || id == 20;
}

}  // namespace

// Ordinary rings join when their ids differ by at most one: 2 to 3 passes, 2 to 4 does not. The
// turntable's ring joins 1 under id 10 and 5 under id 20, in both directions.
bool TC_Game_14PLP_SY::JuadeIsCanMove(int moveA, int moveB) {
    const int from = moveA, to = moveB;
    if (!IsTurntable(from) && !IsTurntable(to))
        return from == to || from == to + 1 || to == from + 1;
    return (from == 10 && to == 1) || (from == 1 && to == 10) || (from == 20 && to == 5) ||
           (from == 5 && to == 20);
}

void TC_Game_14PLP_SY::OnCreate() {
    BaseGamePanel::OnCreate();
    HideSkip();
}

// Discs count from 1 and faces from 0; the empty value -1 falls out of range and gives a null
// sprite.
engine::SpritePtr TC_Game_14PLP_SY::Face(int disc) const {
    const int i = disc - 1;
    return i >= 0 && static_cast<size_t>(i) < sprite_Num.size() ? sprite_Num[i] : nullptr;
}

AT_TaskBase* TC_Game_14PLP_SY::PanelTask() const {
    return boltTask.Get();
}

void TC_Game_14PLP_SY::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    std::vector<int> list{0, 1, 2, 3};
    PXUtils::ShuffleList(list);
    // Home ring 0 never starts with its own disc.
    if (list.front() == 0) {
        list.erase(list.begin());
        list.push_back(0);
    }
    auto tap = engine::Guard(this, [this](Ring* ring) { CLickYuanHuan(ring); });
    for (size_t i = 0; i < yuanhuan.size(); ++i) {
        Ring* ring = yuanhuan[i].Get();
        if (!ring) continue;
        // Rings past the four dealt discs start empty, which leaves room to move.
        if (i < list.size())
            ring->InitYuanPan(Face(list[i] + 1), list[i] + 1, tap);
        else
            ring->InitYuanPan(nullptr, -1, tap);
    }
    FlashIcon();
}

void TC_Game_14PLP_SY::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Offered at every opening until the puzzle is solved.
    if (!solved_) OfferSkip(true);
}

void TC_Game_14PLP_SY::CLickYuanHuan(Ring* ring) {
    if (!ring || solved_) return;
    Ring* selected = nowClickYuanHuan.Get();
    if (!selected) {
        if (ring->num == -1) return;
        nowClickYuanHuan = ring;
        ring->IsEnlarge(true);
        return;
    }
    if (selected == ring) {
        ring->IsEnlarge(false);
        nowClickYuanHuan = nullptr;
        return;
    }
    // A tap on another occupied ring moves the selection there, as a disc can go only onto an
    // empty ring.
    if (ring->num != -1) {
        selected->IsEnlarge(false);
        nowClickYuanHuan = ring;
        ring->IsEnlarge(true);
        return;
    }
    // A refused move keeps the selection, so the player can try another target at once.
    if (!JuadeIsCanMove(selected->yuanhuanID, ring->yuanhuanID)) {
        engine::Log::Info("不能过去给个Tips");
        return;
    }
    selected->IsEnlarge(false);
    // Copied before the source ring is emptied, since the target needs both the face and the
    // number.
    const int disc = selected->num;
    ring->FlashSpriteAndSpriteNum(Face(disc), disc);
    selected->FlashSpriteAndSpriteNum(nullptr, -1);
    nowClickYuanHuan = nullptr;
    FlashIcon();
}

void TC_Game_14PLP_SY::FlashIcon() {
    for (int j = 0; j < kHomeRings; ++j) {
        if (static_cast<size_t>(j) >= icons.size() || static_cast<size_t>(j) >= yuanhuan.size())
            break;
        TC_Game_14PLP_IsRightPoint_SY* icon = icons[j].Get();
        Ring* ring = yuanhuan[j].Get();
        if (icon) icon->Show(ring && ring->num == j + 1);
    }
    if (JudgeIsGameEnd()) Win();
}

bool TC_Game_14PLP_SY::JudgeIsGameEnd() const {
    // With fewer than four marks the puzzle does not count as solved.
    if (icons.size() < kHomeRings) return false;
    for (int j = 0; j < kHomeRings; ++j) {
        const TC_Game_14PLP_IsRightPoint_SY* icon = icons[j].Get();
        if (!icon || !icon->isAnswerRight) return false;
    }
    return true;
}

void TC_Game_14PLP_SY::Win() {
    if (solved_) return;
    // Set before the win display, so taps on rings are ignored while it shows and a second call
    // returns early.
    solved_ = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { GameOver(); }));
}

void TC_Game_14PLP_SY::GameOver() {
    if (AT_Task_14Bolt_SY* t = boltTask.Get()) t->Finish();
    CloseWindow();
}

void TC_Game_14PLP_SY::SkipGame() {
    if (Ring* selected = nowClickYuanHuan.Get()) selected->IsEnlarge(false);
    nowClickYuanHuan = nullptr;
    // Empties all rings first, or a disc lying outside the home rings would appear twice once the
    // home rings are filled.
    for (const auto& h : yuanhuan)
        if (Ring* ring = h.Get()) ring->FlashSpriteAndSpriteNum(nullptr, -1);
    for (int i = 0; i < kHomeRings && static_cast<size_t>(i) < yuanhuan.size(); ++i)
        if (Ring* ring = yuanhuan[i].Get()) ring->FlashSpriteAndSpriteNum(Face(i + 1), i + 1);
    // The marks are set directly and Win is called here, without going through FlashIcon.
    for (const auto& h : icons)
        if (TC_Game_14PLP_IsRightPoint_SY* icon = h.Get()) icon->Show(true);
    Win();
}

QV_COMPONENT(TC_Game_14PLP_SY);
