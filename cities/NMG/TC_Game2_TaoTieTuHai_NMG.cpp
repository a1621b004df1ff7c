/*
 * Taps drive a short loop: SelectPotion stores the choice in selectDrug, PourThePotion adds one to
 * its count in useDataDic and lets a drop fall, and once it lands CheckResult loses, waits for
 * more or wins. OnTaskArmed binds the buttons, and Inert refuses taps before that and after the
 * task has ended. isClick blocks a second pour while a drop falls; isOver blocks selecting and
 * pouring from a verdict until Init resets the attempt. A win slides the tray in before Won
 * completes the task; a loss leads through the pop-ups to Init or GiveUp.
 */
#include "cities/NMG/TC_Game2_TaoTieTuHai_NMG.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/minigames/PanelLoseFlow.h"

using engine::Log;

void TC_Game2_TaoTieTuHai_NMG::Describe(engine::Fields<TC_Game2_TaoTieTuHai_NMG>& f) {
    using T = TC_Game2_TaoTieTuHai_NMG;
    f.Base<BaseGamePanel>();
    f.Field("buttons", &T::buttons);
    f.Field("drug_bottle", &T::drug_bottle);
    f.Field("drugBottleSPs", &T::drugBottleSPs);
    f.Field("entryButton", &T::entryButton);
    f.Field("drug_water", &T::drug_water);
    f.Field("drug_waterSps", &T::drug_waterSps);
    f.Field("water", &T::water);
    f.Field("waterSps", &T::waterSps);
    f.Field("tips", &T::tips);
    f.Field("pallet", &T::pallet);
}

int TC_Game2_TaoTieTuHai_NMG::Slot() const {
    const AT_TaskBase* task = taskComp.Get();
    return task ? task->achievementID : 2;
}

bool TC_Game2_TaoTieTuHai_NMG::Inert() const {
    const AT_TaskBase* task = taskComp.Get();
    return !bound_ || !task || task->IsTaskOver();
}

// Looks the count up with find, so asking about a potion without an entry gives 0 and adds nothing
// to the map.
int TC_Game2_TaoTieTuHai_NMG::Poured(int potion) const {
    auto it = useDataDic.find(potion);
    return it == useDataDic.end() ? 0 : it->second;
}

// Clearing _isSucc marks the slot as unfinished. With no task attached it stays true, and
// InitPanel puts the tray straight at its end position.
void TC_Game2_TaoTieTuHai_NMG::AttachTask(AT_TaskBase& task) {
    taskComp = &task;
    _isSucc = false;
}

void TC_Game2_TaoTieTuHai_NMG::OnTaskArmed(AT_TaskBase& /*task*/) {
    useDataDic.clear();
    for (int k = 0; k < kPotions; ++k) useDataDic[k] = 0;
    // Bound once: the trigger comes once a visit, but a second one must not
    // make a tap pour twice.
    if (bound_) return;
    // Also lifts the bound_ test in Inert, so taps count from here on.
    bound_ = true;
    if (static_cast<int>(buttons.size()) != kPotions)
        Log::Error("TC_Game2_TaoTieTuHai_NMG: 药水按钮应有5个，实际" +
                   std::to_string(buttons.size()) + "个");
    // The second bound keeps k below kPotions, because k later indexes totalTimes.
    for (int k = 0; k < static_cast<int>(buttons.size()) && k < kPotions; ++k)
        if (engine::Button* b = buttons[k].Get())
            b->Clicked().Add(engine::Guard(this, [this, k] { SelectPotion(k); }));
    if (engine::Button* pour = entryButton.Get())
        pour->Clicked().Add(engine::Guard(this, [this] { PourThePotion(); }));
    else
        Log::Error("TC_Game2_TaoTieTuHai_NMG: 没有设置倒药按钮");
}

void TC_Game2_TaoTieTuHai_NMG::InitPanel() {
    BaseGamePanel::InitPanel();
    if (_isSucc)
        if (engine::Node* tray = pallet.Get()) tray->SetLocalPosition(kPalletEnd);
}

void TC_Game2_TaoTieTuHai_NMG::CloseWindow() {
    if (!IsCanCloseWindow()) return;
    BaseGamePanel::CloseWindow();
}

// An index outside the list is logged and leaves the old picture in place; a missing image is
// skipped silently.
void TC_Game2_TaoTieTuHai_NMG::SetPicture(const engine::Handle<engine::Image>& img,
                                          const std::vector<engine::SpritePtr>& pictures, int i) {
    engine::Image* image = img.Get();
    if (!image) return;
    if (i < 0 || i >= static_cast<int>(pictures.size())) {
        Log::Error("TC_Game2_TaoTieTuHai_NMG: 缺少图片 " + std::to_string(i));
        return;
    }
    image->SetSprite(pictures[i]);
}

// Hides the parent of the button at index except and shows the others; -1 matches no index, so the
// whole shelf shows.
void TC_Game2_TaoTieTuHai_NMG::ShowShelfBottles(int except) {
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        engine::Button* b = buttons[k].Get();
        engine::Node* bottle = b ? b->GetNode()->Parent() : nullptr;
        if (bottle) bottle->SetActive(k != except);
    }
}

// isClick is not tested here: another bottle may be taken while a drop falls, and that drop still
// counts for its own potion.
void TC_Game2_TaoTieTuHai_NMG::SelectPotion(int potionIdx) {
    if (isOver || Inert() || potionIdx < 0 || potionIdx >= kPotions) return;
    SetPicture(drug_bottle, drugBottleSPs, potionIdx);
    if (engine::Image* hand = drug_bottle.Get()) hand->GetNode()->SetActive(true);
    ShowShelfBottles(potionIdx);
    selectDrug = potionIdx;
    UpdateDrupState();
}

// Marker j is lit when j < poured, so three drops light markers 0, 1 and 2. Drops beyond the
// number of markers stay counted but are not shown.
void TC_Game2_TaoTieTuHai_NMG::UpdateDrupState() {
    engine::Node* markers = tips.Get();
    if (!markers) return;
    const int poured = selectDrug < 0 ? 0 : Poured(selectDrug);
    for (int j = 0; j < markers->ChildCount(); ++j) {
        engine::Node* m = markers->GetChild(j);
        const bool shown = j < poured;
        m->SetActive(shown);
        if (shown)
            if (auto* img = m->GetComponent<engine::Image>();
                img && selectDrug < static_cast<int>(drug_waterSps.size()))
                img->SetSprite(drug_waterSps[selectDrug]);
    }
}

void TC_Game2_TaoTieTuHai_NMG::PourThePotion() {
    if (selectDrug < 0 || isClick || isOver || Inert()) return;
    isClick = true;
    // Counted at the tap; the verdict and the markers wait for the landing.
    useDataDic[selectDrug] += 1;
    engine::Image* drop = drug_water.Get();
    // Without a drop image there is no fall to wait for, so the lock is released and the pour
    // judged at once.
    if (!drop) {
        Log::Error("TC_Game2_TaoTieTuHai_NMG: 没有设置药滴");
        isClick = false;
        UpdateDrupState();
        CheckResult(selectDrug);
        return;
    }
    SetPicture(drug_water, drug_waterSps, selectDrug);
    engine::Node* n = drop->GetNode();
    n->SetLocalPosition(kDropFrom);
    n->SetActive(true);
    // selectDrug can change during the fall, so the callback keeps its own copy.
    const int potion = selectDrug;
    engine::tween::LocalMoveY(n, kDropToY, kDropSeconds)
        .OnComplete(engine::Guard(this,
                                  [this, potion] {
                                      // Picture 0 is the empty cauldron, hence the shift: potion 2
                                      // shows picture 3.
                                      SetPicture(water, waterSps, potion + 1);
                                      if (engine::Image* d = drug_water.Get())
                                          d->GetNode()->SetActive(false);
                                      isClick = false;
                                      UpdateDrupState();
                                      // The potion poured is judged, even if another was taken
                                      // while the drop fell.
                                      CheckResult(potion);
                                  }))
        .SetTarget(n);
}

void TC_Game2_TaoTieTuHai_NMG::CheckResult(int poured) {
    // Timed out while the drop fell: nothing more counts.
    if (Inert()) {
        isOver = true;
        return;
    }
    // Testing the poured potion is enough, as the other counts passed this test after their own
    // last drop. Potion 3 needs one drop: the first gives 1 > 1, false, and play goes on; a second
    // gives 2 > 1 and loses.
    if (Poured(poured) > totalTimes[poured]) {
        isOver = true;
        ShowPanelLoseFlow(kFailTextID, kAgainTextID, Slot(),
                          engine::Guard(this, [this] { Init(); }),
                          engine::Guard(this, [this] { GiveUp(); }));
        return;
    }
    // No count is above its target at this point, so one that is not below it is exact.
    for (int k = 0; k < kPotions; ++k)
        if (Poured(k) < totalTimes[k]) return;
    // Set before the tray moves, so a tap during the one-second slide cannot add a drop to a won
    // attempt.
    isOver = true;
    engine::Node* tray = pallet.Get();
    if (!tray) {
        Won();
        return;
    }
    engine::tween::LocalMoveY(tray, kPalletEnd.y, kPalletSeconds)
        .OnComplete(engine::Guard(this, [this] { Won(); }))
        .SetTarget(tray);
}

void TC_Game2_TaoTieTuHai_NMG::Won() {
    // The task locks the panel until its souvenir is taken.
    if (AT_TaskBase* task = taskComp.Get()) task->CompleteTask({0, 0, 0});
    ShowShelfBottles(-1);
    if (engine::Image* hand = drug_bottle.Get()) hand->GetNode()->SetActive(false);
}

void TC_Game2_TaoTieTuHai_NMG::GiveUp() {
    if (AT_TaskBase* task = taskComp.Get()) task->TaskManualFail();
}

// Prepares a fresh attempt after a loss. The counts are zeroed but the button bindings stay, so
// OnTaskArmed need not run again.
void TC_Game2_TaoTieTuHai_NMG::Init() {
    for (auto& [potion, drops] : useDataDic) drops = 0;
    ShowShelfBottles(-1);
    if (engine::Node* markers = tips.Get())
        for (int j = 0; j < markers->ChildCount(); ++j) markers->GetChild(j)->SetActive(false);
    SetPicture(water, waterSps, 0);
    selectDrug = -1;
    if (engine::Image* hand = drug_bottle.Get()) hand->GetNode()->SetActive(false);
    isClick = false;
    isOver = false;
}

QV_COMPONENT(TC_Game2_TaoTieTuHai_NMG);
