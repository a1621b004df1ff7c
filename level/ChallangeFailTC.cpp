/*
 * Runs a banner that can be dismissed only after a delay. Both OpenWindow overloads fill in the
 * reason and share Open, which pauses the slot, shows the body and starts a timer; its end sets
 * isCanClose. CloseWindw checks that flag, hides the body and runs the stored callback.
 */
#include "level/ChallangeFailTC.h"

#include "data/CFGMananger.h"
#include "foundation/PXUtils.h"
#include "level/PopupParts.h"

void ChallangeFailTC::OnCreate() {
    popup::Part(mainObj, GetNode(), "mainObj");
    popup::Part(group, GetNode(), "mainObj/show/shibai");
    for (auto& h : obj_Feng) popup::SetShown(h, false);
    popup::SetShown(obj_ClickClose, false);
    popup::SetShown(mainObj, false);
}

void ChallangeFailTC::OpenWindow(std::function<void()> cb, int infoIndex, int souID) {
    CFGMananger* cfg = CFGMananger::Instance();
    if (engine::Text* t = txt_reason.Get()) {
        // Without a config manager the text is emptied, so the reason of an earlier opening does
        // not stay.
        if (cfg)
            cfg->SetDynamicText(t, infoIndex);
        else
            t->SetText({});
    }
    Open(std::move(cb), souID);
}

void ChallangeFailTC::OpenWindow(std::function<void()> cb, std::string info, int souID) {
    if (engine::Text* t = txt_reason.Get()) t->SetText(std::move(info));
    Open(std::move(cb), souID);
}

void ChallangeFailTC::Open(std::function<void()> cb, int souID) {
    popup::PauseSlot(souID, true);
    isCanClose = false;
    popup::SetShown(mainObj, true);
    callback = std::move(cb);
    index = 0;
    // On a reopening the earlier timer must go, or it would allow closing before the new 2 s are
    // up.
    closeTimer_.Kill();
    closeTimer_ = PXUtils::TimeTween(kCloseAfter, {}, [this] {
                      isCanClose = true;
                      popup::SetShown(obj_ClickClose, true);
                  }).SetTarget(this);
}

void ChallangeFailTC::CloseWindw() {
    if (!isCanClose) return;
    // Lowered before the callback runs, so a second tap returns above and the callback runs once
    // per opening.
    isCanClose = false;
    popup::SetShown(mainObj, false);
    if (callback) {
        // The copy stays alive if the callback reopens this banner and so assigns a new function
        // to the member.
        auto cb = callback;
        cb();
    }
}

float ChallangeFailTC::BaseIndexRetrunTime() const {
    // Index 2, for example, gives 0.1 s; an index outside 0 to 4 gives 0.01 s.
    static constexpr float kFrameSeconds[] = {0.05f, 0.05f, 0.1f, 0.06f, 0.08f};
    return index >= 0 && index < 5 ? kFrameSeconds[index] : 0.01f;
}

bool ChallangeFailTC::IsOpen() const {
    return popup::IsShown(mainObj);
}
