/*
 * Runs a confirm-or-cancel window over a mask. OpenWindow stores the caller's action and hooks
 * both buttons; either button closes the window and reports an event. Confirming also marks the
 * guide skipped in the save, runs the stored action and hides the guide manager's node.
 */
#include "guide/NewGuideSkipTC.h"

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "guide/NewGuideMgr.h"
#include "platform/StatisticsMgr.h"

void NewGuideSkipTC::Describe(engine::Fields<NewGuideSkipTC>& f) {
    using S = NewGuideSkipTC;
    f.Field("bg", &S::bg).OrFind("bg");
    f.Field("mask", &S::mask).OrFind("mask");
    f.Field("confirmBtn", &S::confirmBtn).OrFind("bg/confirmBtn");
    f.Field("cancleBtn", &S::cancleBtn).OrFind("bg/cancleBtn");
}

void NewGuideSkipTC::OpenWindow(engine::Action action) {
    if (engine::Node* n = bg.Get()) n->SetActive(true);
    if (engine::Node* n = mask.Get()) n->SetActive(true);
    confirmAction = std::move(action);
    if (engine::Button* b = confirmBtn.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClickConfirmBtn(); }));
    if (engine::Button* b = cancleBtn.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClickCancleBtn(); }));
}

void NewGuideSkipTC::ClickConfirmBtn() {
    CloseWindow();
    // The save is updated before the stored action runs, so the action already finds the flags as
    // SkipAll leaves them.
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.NewGuideDataAsset.SkipAll();
    confirmAction();
    // The manager stays registered; with its root hidden no nav shows again.
    if (NewGuideMgr* guide = NewGuideMgr::Instance()) guide->GetNode()->SetActive(false);
    engine::Log::Info("跳过All新手指引");
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("newguide_skip");
}

// Touches no guide flag and does not run the stored action, so the guide carries on.
void NewGuideSkipTC::ClickCancleBtn() {
    CloseWindow();
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("newguide_noskip");
}

// Leaves confirmAction and the listeners in place; the next OpenWindow replaces them.
void NewGuideSkipTC::CloseWindow() {
    if (engine::Node* n = bg.Get()) n->SetActive(false);
    if (engine::Node* n = mask.Get()) n->SetActive(false);
}

QV_COMPONENT(NewGuideSkipTC);
