/*
 * Deals a picture's pieces out of order and lets the player swap two at a time until each position
 * holds its own number. InitPanel wires the pieces to Click, which keeps the first choice in temp,
 * swaps on the second and asks Whole; SkipGame lays the pieces directly. Both ways end in Win,
 * where solved_ stops further taps and a second win.
 */
#include "cities/HRB/TC_Game2_SDMT_HRB.h"

#include <string>
#include <utility>

#include "cities/HRB/AT_Task10_XDMT_HRB.h"
#include "cities/HRB/TC_Game2_Tu_HRB.h"
#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void TC_Game2_SDMT_HRB::Describe(engine::Fields<TC_Game2_SDMT_HRB>& f) {
    using T = TC_Game2_SDMT_HRB;
    f.Base<BaseGamePanel>();
    f.Field("pintus", &T::pintus);
    f.Field("sprite", &T::sprite);
    f.Field("aT_Task10_XDMT_HRB", &T::aT_Task10_XDMT_HRB);
    f.Field("btn_Adv", &T::btn_Adv);
}

TC_Game2_SDMT_HRB::TC_Game2_SDMT_HRB() {
    defaultSlot = kSlot;
}

AT_TaskBase* TC_Game2_SDMT_HRB::PanelTask() const {
    return aT_Task10_XDMT_HRB.Get();
}

engine::SpritePtr TC_Game2_SDMT_HRB::Picture(int n) const {
    return n >= 0 && n < static_cast<int>(sprite.size()) ? sprite[n] : nullptr;
}

void TC_Game2_SDMT_HRB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // A whole picture, or a taken souvenir, offers no skip.
    if (!solved_ && !hrbsteps::SlotFinished(TaskSlot())) OfferSkip(true);
}

void TC_Game2_SDMT_HRB::InitPanel() {
    BaseGamePanel::InitPanel();
    PXUtils::ShuffleList(indexList);
    // Added after the shuffle, so it stays last: the eight shuffled numbers lack 6, and position 8
    // gets 6 where Whole wants 8, so a full deal cannot start solved. A second InitPanel would
    // lengthen the list and add the listeners again, so it must run once.
    indexList.push_back(kLastDealt);
    if (pintus.size() < indexList.size())
        Log::Error("TC_Game2_SDMT_HRB: 拼图块不足" + std::to_string(indexList.size()));
    for (size_t k = 0; k < pintus.size() && k < indexList.size(); ++k)
        if (TC_Game2_Tu_HRB* piece = pintus[k].Get())
            piece->Init(indexList[k], Picture(indexList[k]),
                        engine::Guard(this, [this](TC_Game2_Tu_HRB* p) { Click(p); }));
}

void TC_Game2_SDMT_HRB::Click(TC_Game2_Tu_HRB* piece) {
    if (!piece || solved_) return;
    TC_Game2_Tu_HRB* chosen = temp.Get();
    if (!chosen) {
        temp = piece;
        piece->SetClickState(true);
        return;
    }
    temp.Reset();
    chosen->SetClickState(false);
    if (chosen == piece) return;
    // Both numbers are read before either Init overwrites index. If piece 2 shows 5 and piece 5
    // shows 2, tapping them in that order makes a 5 and b 2, and the swap puts both right. No
    // action is passed, so the listeners are not doubled.
    const int a = chosen->index;
    const int b = piece->index;
    chosen->Init(b, Picture(b));
    piece->Init(a, Picture(a));
    if (Whole()) Win();
}

bool TC_Game2_SDMT_HRB::Whole() const {
    // Too few pieces never count as whole; an unset handle among enough pieces is passed over.
    if (pintus.size() < static_cast<size_t>(kPieces)) return false;
    for (int k = 0; k < static_cast<int>(pintus.size()); ++k) {
        const TC_Game2_Tu_HRB* piece = pintus[k].Get();
        if (piece && piece->index != k) return false;
    }
    return true;
}

void TC_Game2_SDMT_HRB::Win() {
    if (solved_) return;
    solved_ = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            // The player may have closed the panel under the pop-up.
                            if (engine::Node* body = main.Get(); body && body->ActiveSelf())
                                CloseWindow();
                            hrbsteps::ShowSouvenir(aT_Task10_XDMT_HRB.Get(), "TC_Game2_SDMT_HRB");
                        }));
}

void TC_Game2_SDMT_HRB::SkipGame() {
    // Drops a pending choice first, so neither the mark nor temp outlives the skip.
    if (TC_Game2_Tu_HRB* chosen = temp.Get()) chosen->SetClickState(false);
    temp.Reset();
    for (int k = 0; k < static_cast<int>(pintus.size()); ++k)
        if (TC_Game2_Tu_HRB* piece = pintus[k].Get()) piece->Init(k, Picture(k));
    Win();
}

QV_COMPONENT(TC_Game2_SDMT_HRB);
