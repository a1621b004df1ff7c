/*
 * Runs the failure banner on three independent tweens: the fade, the flip-book's current frame and
 * the timer that allows closing. Both OpenWindow overloads set the reason and meet in Open, which
 * restarts all three. The finished fade-in starts PlayFrame, which reschedules itself through
 * `index`, while CloseWindw waits for isCanClose and reuses the fade handle for the way out.
 */
#include "level/popups/ChallangeFailTC.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/popups/PopupParts.h"

void ChallangeFailTC::Describe(engine::Fields<ChallangeFailTC>& f) {
    f.Field("obj_Feng", &ChallangeFailTC::obj_Feng);
    f.Field("txt_reason", &ChallangeFailTC::txt_reason);
    f.Field("obj_ClickClose", &ChallangeFailTC::obj_ClickClose);
    f.Method("CloseWindw", &ChallangeFailTC::CloseWindw);
    f.Part("mainObj", &ChallangeFailTC::mainObj);
    f.Part("mainObj/show/shibai", &ChallangeFailTC::group);
}

void ChallangeFailTC::OnCreate() {
    if (engine::UiGroup* g = group.Get()) g->SetAlpha(0);
    for (auto& h : obj_Feng) popup::SetShown(h, false);
    popup::SetShown(obj_ClickClose, false);
    popup::SetShown(mainObj, false);
}

void ChallangeFailTC::OpenWindow(std::function<void()> cb, int infoIndex, int souID) {
    if (engine::Text* t = txt_reason.Get()) {
        if (CFGMananger* cfg = CFGMananger::Instance())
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
    // Must be back at 0 before PlayFrame runs, or a reopened banner would find the flip-book
    // already past its end.
    index = 0;
    // A second opening restarts the banner: its fade, frames and 2 s.
    fade_.Kill();
    closeTimer_.Kill();
    StopFrames();
    auto faded = engine::Guard(this, [this] { PlayFrame(); });
    if (engine::UiGroup* g = group.Get()) {
        g->SetAlpha(0);
        fade_ = engine::tween::FadeGroup(g, 1.0f, kFadeInSeconds).OnComplete(faded);
    } else {
        // Without a fade group a plain timer of the same length stands in, so the frames start at
        // the same moment.
        fade_ = PXUtils::TimeTween(kFadeInSeconds, {}, faded).SetTarget(this);
    }
    // The close control stays shown from the first time on; only the flag
    // decides whether a tap closes.
    closeTimer_ = PXUtils::TimeTween(kCloseAfter, {},
                                     engine::Guard(this,
                                                   [this] {
                                                       isCanClose = true;
                                                       popup::SetShown(obj_ClickClose, true);
                                                   }))
                      .SetTarget(this);
}

// Frame `index` for its time, then the next, until past the last frame.
void ChallangeFailTC::PlayFrame() {
    // Ends the chain: with 5 frames, index 5 schedules nothing more. An empty list stops at once.
    if (index < 0 || index >= static_cast<int>(obj_Feng.size())) return;
    popup::SetShown(obj_Feng[static_cast<size_t>(index)], true);
    // The frame's time is read before ++index, so it belongs to the frame just shown.
    frame_ = PXUtils::TimeTween(BaseIndexRetrunTime(), {}, [this] {
                 if (index >= 0 && index < static_cast<int>(obj_Feng.size()))
                     popup::SetShown(obj_Feng[static_cast<size_t>(index)], false);
                 ++index;
                 PlayFrame();
             }).SetTarget(this);
}

void ChallangeFailTC::StopFrames() {
    frame_.Kill();
    for (auto& h : obj_Feng) popup::SetShown(h, false);
}

void ChallangeFailTC::CloseWindw() {
    if (!isCanClose) return;
    // Cleared before the fade-out, so a second tap during it cannot start another closing and run
    // the callback twice.
    isCanClose = false;
    fade_.Kill();
    auto closed = engine::Guard(this, [this] {
        popup::SetShown(mainObj, false);
        if (callback) {
            // Run from a copy: the callback may open this banner again, which assigns `callback`
            // while it is still executing.
            auto cb = callback;
            cb();
        }
    });
    if (engine::UiGroup* g = group.Get())
        fade_ = engine::tween::FadeGroup(g, 0.0f, kFadeOutSeconds).OnComplete(closed);
    else
        fade_ = PXUtils::TimeTween(kFadeOutSeconds, {}, closed).SetTarget(this);
}

float ChallangeFailTC::BaseIndexRetrunTime() const {
    // Five frames take 0.05 + 0.05 + 0.1 + 0.06 + 0.08 = 0.34 s. After the 0.3 s fade-in the
    // flip-book ends at about 0.64 s, well before closing is allowed at 2 s. Any further frame
    // gets 0.01 s.
    static constexpr float kFrameSeconds[] = {0.05f, 0.05f, 0.1f, 0.06f, 0.08f};
    return index >= 0 && index < 5 ? kFrameSeconds[index] : 0.01f;
}

bool ChallangeFailTC::IsOpen() const {
    return popup::IsShown(mainObj);
}

QV_COMPONENT(ChallangeFailTC);
