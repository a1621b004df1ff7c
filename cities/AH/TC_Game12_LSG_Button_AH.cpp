/*
 * Takes one button through pop-in, a timed tappable spell and its exit. ShowButton tweens it up,
 * and the end of that tween sets live_ and starts the clock that OnUpdate runs down. A tap or a
 * green timeout pops it out and returns it to the controller's free list; a blue or red timeout
 * leaves both hiding and returning to the controller's Fail. HideImg is the abrupt exit and leaves
 * the return to the controller.
 */
#include "cities/AH/TC_Game12_LSG_Button_AH.h"

#include "cities/AH/TC_Game12_LSG_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tw = engine::tween;

void TC_Game12_LSG_Button_AH::Describe(engine::Fields<TC_Game12_LSG_Button_AH>& f) {
    using T = TC_Game12_LSG_Button_AH;
    f.Field("controller", &T::controller);
    f.Field("groupId", &T::groupId);
    f.Field("keepTime", &T::keepTime);
    f.Field("isGreen", &T::isGreen);
    f.Field("myBtn", &T::myBtn);
    f.Field("myImg", &T::myImg);
}

void TC_Game12_LSG_Button_AH::SetTakesTaps(bool on) {
    if (engine::Image* img = myImg.Get()) img->SetRaycastTarget(on);
}

void TC_Game12_LSG_Button_AH::InitButton(int id, float times, bool isgreen) {
    keepTime = times;
    isGreen = isgreen;
    groupId = id;
    if (!myBtn) myBtn = GetNode()->GetComponent<engine::Button>();
    if (!myImg) myImg = GetNode()->GetComponent<engine::Image>();
    SetTakesTaps(false);
    GetNode()->SetLocalScale({0, 0, 0});
    if (engine::Button* b = myBtn.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { CloseButton(); }));
}

void TC_Game12_LSG_Button_AH::ShowButton() {
    engine::Node* n = GetNode();
    // A button is back in its list while its 0.2 s pop-out still runs, so it may be picked again
    // mid-shrink; the old tween must not pull it back to 0.
    tw::KillTweens(n);
    showing_ = true;
    live_ = false;
    tw::ScaleTo(n, 1.1f, kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::Guard(this, [this] {
            SetTakesTaps(true);
            live_ = true;
            // The clock starts after the pop-in: a red button with 0.8 s runs out about 1.0 s
            // after ShowButton.
            left_ = keepTime;
        }));
}

void TC_Game12_LSG_Button_AH::OnUpdate() {
    if (!live_) return;
    left_ -= engine::Time::DeltaTime();
    if (left_ > 0) return;
    // Cleared first, so one timeout is reported once.
    live_ = false;
    if (isGreen) {
        CloseImg();
        return;
    }
    if (TC_Game12_LSG_AH* c = controller.Get()) c->Fail(this);
}

void TC_Game12_LSG_Button_AH::PopOut() {
    live_ = false;
    showing_ = false;
    SetTakesTaps(false);
    engine::Node* n = GetNode();
    tw::KillTweens(n);
    tw::ScaleTo(n, 0.0f, kPopSeconds).SetEase(engine::Ease::InBack);
}

void TC_Game12_LSG_Button_AH::CloseButton() {
    // live_ is false during the pop-in and after every exit, so one appearance can't be scored
    // twice.
    if (!live_) return;
    PopOut();
    TC_Game12_LSG_AH* c = controller.Get();
    if (!c) return;
    c->GiveBackButton(groupId, this);
    if (isGreen) c->ClickGreen();
}

void TC_Game12_LSG_Button_AH::CloseImg() {
    PopOut();
    if (TC_Game12_LSG_AH* c = controller.Get()) c->GiveBackButton(groupId, this);
}

void TC_Game12_LSG_Button_AH::HideImg() {
    live_ = false;
    showing_ = false;
    SetTakesTaps(false);
    engine::Node* n = GetNode();
    // The tween has to go before the scale is set, or it would overwrite the 0 on its next step.
    tw::KillTweens(n);
    n->SetLocalScale({0, 0, 0});
}

QV_COMPONENT(TC_Game12_LSG_Button_AH);
