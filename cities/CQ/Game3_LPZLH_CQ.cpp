/*
 * Takes digits from a keypad, shows them in a row and compares the full entry with result when the
 * call key is used. ClickNumber and Delete keep nowPos equal to the length of inputNums, and
 * SetCall switches the call key's look as the entry becomes complete or incomplete. Call hands a
 * full entry to JudgeWin, which leads to Won or, through the lose flow, to Retry or GiveUp.
 * SkipGame displays the answer and joins the winning path at Won.
 */
#include "cities/CQ/Game3_LPZLH_CQ.h"

#include <utility>

#include "cities/CQ/AT_IssueTask_LPZLH_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/TipsMgr.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

namespace tw = engine::tween;
using nodesteps::At;

void Game3_LPZLH_CQ::Describe(engine::Fields<Game3_LPZLH_CQ>& f) {
    using T = Game3_LPZLH_CQ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_LPZLH_CQ", &T::aT_IssueTask_LPZLH_CQ);
    f.Field("skipButton", &T::skipButton);
    f.Field("closeButton", &T::closeButton);
    f.Field("numsSp", &T::numsSp);
    f.Field("star", &T::star);
    f.Field("numsImg", &T::numsImg);
    f.Field("call", &T::call);
    f.Field("cal", &T::cal);
    f.Field("allButtons", &T::allButtons);
    f.Field("realAllBtn", &T::realAllBtn);
    f.Field("del", &T::del);
    // Delete and Call are registered by name, while the digit keys get their handlers in OnCreate.
    f.Method("Delete", &T::Delete);
    f.Method("Call", &T::Call);
}

AT_TaskBase* Game3_LPZLH_CQ::PanelTask() const {
    return aT_IssueTask_LPZLH_CQ.Get();
}

void Game3_LPZLH_CQ::OnCreate() {
    BaseGamePanel::OnCreate();
    // Keys 0 to 9 dial their digit.
    for (int d = 0; d < 10; ++d) {
        engine::Image* key = At(allButtons, d);
        auto* button = key ? key->GetNode()->GetComponent<engine::Button>() : nullptr;
        if (button) button->Clicked().Add(engine::Guard(this, [this, d] { ClickNumber(d); }));
    }
}

void Game3_LPZLH_CQ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_LPZLH_CQ* task = aT_IssueTask_LPZLH_CQ.Get();
    if (task && task->isTriggerTask) OfferSkip(true);
}

// Pulses the key in nowPointDown, an index into allButtons, then clears it so that one tap gives
// one pulse. Killing the node's tweens first keeps an unfinished pulse from competing with the new
// one over the scale.
void Game3_LPZLH_CQ::PointChange() {
    if (nowPointDown == kNone || nowPos > kDigits - 1) return;
    if (engine::Image* key = At(allButtons, nowPointDown)) {
        engine::Node* n = key->GetNode();
        tw::KillTweens(n);
        tw::NewSequence()
            .Append(tw::ScaleTo(n, 0.8f, 0.15f))
            .Append(tw::ScaleTo(n, 1.0f, 0.15f))
            .SetTarget(n);
    }
    nowPointDown = kNone;
}

void Game3_LPZLH_CQ::Show(int position, const engine::SpritePtr& sprite) {
    if (engine::Image* img = At(numsImg, position)) {
        img->SetSprite(sprite);
        img->SetNativeSize();
    }
}

void Game3_LPZLH_CQ::SetCall(int look) {
    if (engine::Image* c = call.Get(); c && look < static_cast<int>(cal.size()))
        c->SetSprite(cal[static_cast<size_t>(look)]);
}

void Game3_LPZLH_CQ::ClickNumber(int digit) {
    nowPointDown = digit;
    // Runs before nowPos moves, so the tap that enters the last digit still gets its pulse.
    PointChange();
    if (nowPos >= kDigits || digit < 0 || digit > 9) return;
    inputNums.push_back(digit);
    if (digit < static_cast<int>(numsSp.size())) Show(nowPos, numsSp[static_cast<size_t>(digit)]);
    // Look 1 marks a complete entry; Delete goes back to look 0, as any removal leaves the entry
    // short.
    if (++nowPos == kDigits) SetCall(1);
}

void Game3_LPZLH_CQ::Delete() {
    nowPointDown = kDeleteKey;
    PointChange();
    // With nothing entered there is no digit to take back, and pop_back on an empty vector is
    // undefined.
    if (nowPos == 0) return;
    inputNums.pop_back();
    // nowPos is the next free place, so the last digit is one before it: with three entered, place
    // 2 gets the star back.
    Show(nowPos - 1, star);
    --nowPos;
    SetCall(0);
}

void Game3_LPZLH_CQ::Call() {
    if (nowPos == kDigits) {
        nowPointDown = kCallKey;
        PointChange();
        JudgeWin();
    }
    nodesteps::SetShown(skipButton, false);
    nodesteps::SetShown(closeButton, false);
}

void Game3_LPZLH_CQ::JudgeWin() {
    AT_IssueTask_LPZLH_CQ* task = aT_IssueTask_LPZLH_CQ.Get();
    if (!task || task->IsTaskOver()) return;
    // Keeps the call image from taking another tap during the delay before the lose flow or the
    // win.
    if (engine::Image* c = call.Get()) c->SetRaycastTarget(false);
    // While this is false, reopening the window offers no skip; Retry sets it back to true.
    task->isTriggerTask = false;
    // The first difference ends the check, so there is one toast and one lose flow however many
    // digits are wrong.
    for (int i = 0; i < kDigits; ++i) {
        if (i < static_cast<int>(inputNums.size()) &&
            inputNums[static_cast<size_t>(i)] == result[static_cast<size_t>(i)])
            continue;
        TipsMgr::Toast(kWrongToast, false);
        PXUtils::TimeTween(1, {},
                           engine::Guard(this,
                                         [this] {
                                             ShowPanelLoseFlow(
                                                 kFailText, kAgainText, TaskSlot(),
                                                 engine::Guard(this, [this] { Retry(); }),
                                                 engine::Guard(this, [this] { GiveUp(); }));
                                         }))
            .SetTarget(this);
        return;
    }
    task->ClosePaopao();
    TipsMgr::Toast(kCalledToast, false);
    Won(2);
}

void Game3_LPZLH_CQ::Won(float closeAfter) {
    PXUtils::TimeTween(closeAfter, {},
                       engine::Guard(this,
                                     [this] {
                                         CloseWindow();
                                         // The task is looked up again after the delay, since it
                                         // may have ended in the meantime; WinFunc is not called
                                         // on a task that is over.
                                         AT_IssueTask_LPZLH_CQ* task = aT_IssueTask_LPZLH_CQ.Get();
                                         if (task && !task->IsTaskOver()) task->WinFunc();
                                     }))
        .SetTarget(this);
}

void Game3_LPZLH_CQ::OpenAllButton() {
    for (auto& h : realAllBtn)
        if (engine::Image* b = h.Get()) b->SetRaycastTarget(true);
}

void Game3_LPZLH_CQ::CloseAllButton() {
    for (auto& h : realAllBtn)
        if (engine::Image* b = h.Get()) b->SetRaycastTarget(false);
}

void Game3_LPZLH_CQ::Retry() {
    CloseAllButton();
    // inputNums and nowPos must be reset together, because ClickNumber writes at nowPos and
    // JudgeWin reads inputNums from its start.
    inputNums.clear();
    nowPointDown = kNone;
    nowPos = 0;
    SetCall(0);
    nodesteps::SetShown(skipButton, true);
    nodesteps::SetShown(closeButton, true);
    if (AT_IssueTask_LPZLH_CQ* task = aT_IssueTask_LPZLH_CQ.Get()) task->isTriggerTask = true;
    for (int i = 0; i < static_cast<int>(numsImg.size()); ++i) Show(i, star);
    // The keys that were turned off above stay off for 1 s, so no digit is entered while the row
    // is being reset.
    PXUtils::TimeTween(1, {}, engine::Guard(this, [this] { OpenAllButton(); })).SetTarget(this);
}

void Game3_LPZLH_CQ::GiveUp() {
    AT_IssueTask_LPZLH_CQ* task = aT_IssueTask_LPZLH_CQ.Get();
    if (task) task->ClosePaopao();
    CloseWindow();
    if (task) task->TaskManualFail();
}

void Game3_LPZLH_CQ::SkipGame() {
    CloseAllButton();
    AT_IssueTask_LPZLH_CQ* task = aT_IssueTask_LPZLH_CQ.Get();
    if (task) task->isTriggerTask = false;
    nodesteps::SetShown(skipButton, false);
    nodesteps::SetShown(closeButton, false);
    // Only the display is filled in; inputNums and nowPos stay as they were, since Won does not
    // read them.
    for (int i = 0; i < kDigits; ++i)
        if (result[static_cast<size_t>(i)] < static_cast<int>(numsSp.size()))
            Show(i, numsSp[static_cast<size_t>(result[static_cast<size_t>(i)])]);
    SetCall(1);
    if (task) task->ClosePaopao();
    // The toast comes after 1 s, a second before Won closes the window. Its lambda captures
    // nothing of the panel, so it has no Guard.
    PXUtils::TimeTween(1, {}, [] { TipsMgr::Toast(kSkipToast, false); }).SetTarget(this);
    Won(2);
}

void Game3_LPZLH_CQ::OnPointerDown(engine::PointerData& /*data*/) {
    // PointChange clears nowPointDown after a pulse, so a key is still set here only when it
    // returned early, with every digit entered.
    if (nowPointDown == kNone) return;
    engine::Log::Info(std::to_string(nowPointDown));
    if (engine::Image* key = At(allButtons, nowPointDown)) tw::ScaleTo(key->GetNode(), 0.9f, 0.5f);
}

void Game3_LPZLH_CQ::OnPointerUp(engine::PointerData& /*data*/) {
    if (nowPointDown == kNone) return;
    engine::Log::Info(std::to_string(nowPointDown));
    if (engine::Image* key = At(allButtons, nowPointDown)) tw::ScaleTo(key->GetNode(), 1.0f, 0.5f);
    // Cleared so that a further press or release does nothing until another key sets it.
    nowPointDown = kNone;
}

QV_COMPONENT(Game3_LPZLH_CQ);
