/*
 * Swaps two buttons that stand for one claim button and gives each its own click handler. InitBtns
 * sets the starting look, and a click on the lit one switches to the dark one, whose handler only
 * logs.
 */
#include "economy/rewardgame/RewardGameBtns.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

void RewardGameBtns::Describe(engine::Fields<RewardGameBtns>& f) {
    f.Field("btn_GetLiang", &RewardGameBtns::btn_GetLiang);
    f.Field("btn_GetAn", &RewardGameBtns::btn_GetAn);
}

void RewardGameBtns::InitBtns(bool isShow) {
    ChangeBtnState(isShow);
    if (engine::Button* lit = btn_GetLiang.Get())
        lit->ReplaceClickListeners(engine::Guard(this, [this] { ClickLiangBack(); }));
    if (engine::Button* dark = btn_GetAn.Get())
        dark->ReplaceClickListeners(engine::Guard(this, [this] { ClickAnBack(); }));
}

// Both are hidden before one is shown, so two set buttons are never left active together; an unset
// button is skipped, which can leave nothing shown.
void RewardGameBtns::ChangeBtnState(bool isShow) {
    engine::Button* lit = btn_GetLiang.Get();
    engine::Button* dark = btn_GetAn.Get();
    if (lit) lit->GetNode()->SetActive(false);
    if (dark) dark->GetNode()->SetActive(false);
    if (engine::Button* shown = isShow ? lit : dark) shown->GetNode()->SetActive(true);
}

void RewardGameBtns::ClickLiangBack() {
    ChangeBtnState(false);
    engine::Log::Info("打开领取弹窗！");
}

void RewardGameBtns::ClickAnBack() {
    engine::Log::Info("等一下");
}

QV_COMPONENT(RewardGameBtns);
