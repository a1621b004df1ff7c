/*
 * Drives the dark tent and its chest through two one-way button actions. The candle starts locked,
 * and pressing it darkens the picture and reveals the hidden object. The chest swaps its closed
 * look for the open one and shows its content a moment later. When the level's common handler
 * finds the head's slot already complete, the chest goes straight to open and empty.
 */
#include "cities/DH/TC_Game2_ZhangPeng2_DH.h"

#include "cities/DH/AT_IssueTask_FSS_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

using engine::Log;

void TC_Game2_ZhangPeng2_DH::Describe(engine::Fields<TC_Game2_ZhangPeng2_DH>& f) {
    using T = TC_Game2_ZhangPeng2_DH;
    f.Base<BaseGamePanel>();
    f.Field("ygb", &T::ygb);
    f.Field("lazhuButton", &T::lazhuButton);
    f.Field("aT_IssueTask_YGB_DH", &T::aT_IssueTask_YGB_DH);
    f.Field("mask", &T::mask);
    f.Field("zhuhuo", &T::zhuhuo);
    f.Field("spriteRenderer", &T::spriteRenderer);
    f.Field("baoxiang", &T::baoxiang);
    f.Field("baoxiang_button", &T::baoxiang_button);
    f.Field("aT_TaskItem_FSS", &T::aT_TaskItem_FSS);
    f.Field("aT_IssueTask_FSS_DH", &T::aT_IssueTask_FSS_DH);
    f.Method("Z_ClickLaZhu", &TC_Game2_ZhangPeng2_DH::Z_ClickLaZhu);
    f.Method("Z_OpenBaoXiang", &TC_Game2_ZhangPeng2_DH::Z_OpenBaoXiang);
}

void TC_Game2_ZhangPeng2_DH::OnStart() {
    BaseGamePanel::OnStart();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) {
        // The slot is read when the level runs this handler, not here, and the level instance is
        // fetched again at that moment.
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            LevelSceneMananger* l = LevelSceneMananger::Instance();
            if (l && l->BaseIDGetAchieveIsComplete(kHeadSlot)) ShowChestEmptied();
        }));
    }
    if (engine::Node* n = ygb.Get()) n->SetActive(false);
    // Locks the candle until SetCandleActive(true) is called from outside this class.
    SetCandleActive(false);
}

// Ends in the same looks as an opened chest, except that the content stays hidden because its head
// has already been used.
void TC_Game2_ZhangPeng2_DH::ShowChestEmptied() {
    if (engine::Button* b = baoxiang_button.Get()) b->SetInteractable(false);
    ShowChestLook(0, false);
    ShowChestLook(1, true);
    ShowChestLook(2, false);
}

// A look that is out of range or unset is logged and skipped, so callers can still switch the
// remaining looks.
void TC_Game2_ZhangPeng2_DH::ShowChestLook(int look, bool shown) {
    if (look < 0 || static_cast<size_t>(look) >= baoxiang.size() || !baoxiang[look].Get()) {
        Log::Error("TC_Game2_ZhangPeng2_DH: 没有设置宝箱 " + std::to_string(look));
        return;
    }
    baoxiang[look]->SetActive(shown);
}

void TC_Game2_ZhangPeng2_DH::SetCandleActive(bool active) {
    if (engine::Button* b = lazhuButton.Get()) b->SetInteractable(active);
}

void TC_Game2_ZhangPeng2_DH::SetCloseActive(bool active) {
    engine::Node* close = obj_Close.Get();
    engine::Button* b = close ? close->GetComponent<engine::Button>() : nullptr;
    if (b)
        b->SetInteractable(active);
    else
        Log::Error("TC_Game2_ZhangPeng2_DH: 关闭按钮没有Button");
}

void TC_Game2_ZhangPeng2_DH::Z_ClickLaZhu() {
    // The button is inactive until the cup task starts; a press that still
    // arrives (a scripted call) must not light the tent up again.
    engine::Button* candle = lazhuButton.Get();
    if (candle && !candle->Interactable()) return;
    if (engine::Node* n = ygb.Get()) n->SetActive(true);
    // Locking the candle here makes the check above turn away a second press.
    SetCandleActive(false);
    if (engine::Node* n = mask.Get()) n->SetActive(true);
    if (engine::SpriteRenderer* sr = spriteRenderer.Get()) PXUtils::Alpha(sr, kDimAlpha);
    if (engine::Node* n = zhuhuo.Get()) n->SetActive(false);
}

void TC_Game2_ZhangPeng2_DH::Z_OpenBaoXiang() {
    engine::Button* chest = baoxiang_button.Get();
    // The lock doubles as the opened mark: it is set on the first opening and by ShowChestEmptied,
    // so neither state can be opened again.
    if (chest && !chest->Interactable()) return;
    // Opened before the pagoda task set up its items: the head only chats.
    // Starting the task later binds it again, and then it counts.
    AT_IssueTask_FSS_DH* headTask = aT_IssueTask_FSS_DH.Get();
    if (!headTask || !headTask->isInitDXT) {
        if (AT_TaskItem* head = aT_TaskItem_FSS.Get()) head->Init_Chat(false, "");
    }
    if (chest) chest->SetInteractable(false);
    ShowChestLook(0, false);
    ShowChestLook(1, true);
    // The content follows 0.1 s after the open look, so the chest is seen open before its content
    // appears.
    PXUtils::TimeTween(kContentDelay, {}, engine::Guard(this, [this] { ShowChestLook(2, true); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game2_ZhangPeng2_DH);
