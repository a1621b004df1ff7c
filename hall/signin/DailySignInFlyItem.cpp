/*
 * Flies one number to a target and then puts the item back for the next use. Init comes first,
 * because it records the pose that ResetItem restores and the two targets. GoldFly and PowerFly
 * fill their own label and share Fly, which moves the item and reports the arrival.
 */
#include "hall/signin/DailySignInFlyItem.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"

void DailySignInFlyItem::Describe(engine::Fields<DailySignInFlyItem>& f) {
    using D = DailySignInFlyItem;
    f.Field("obj", &D::obj);
    f.Field("obj_Cheng", &D::obj_Cheng);
    f.Field("txt_Yellow", &D::txt_Yellow);
    f.Field("txt_Blue", &D::txt_Blue);
}

void DailySignInFlyItem::Init(engine::Node* _goldTarget, engine::Node* _powerTarget) {
    goldTarget = _goldTarget;
    powerTarget = _powerTarget;
    // Taken before any flight; a later capture could store a pose in mid-flight as the start.
    startPos = GetNode()->Position();
    startScale_ = GetNode()->LocalScale();
    HideAll();
}

void DailySignInFlyItem::HideAll() {
    if (obj) obj->SetActive(false);
    if (obj_Cheng) obj_Cheng->SetActive(false);
    if (txt_Yellow) txt_Yellow->GetNode()->SetActive(false);
    if (txt_Blue) txt_Blue->GetNode()->SetActive(false);
}

void DailySignInFlyItem::ResetItem() {
    GetNode()->SetPosition(startPos);
    GetNode()->SetLocalScale(startScale_);
}

void DailySignInFlyItem::Fly(engine::Node* target, std::function<void()> arrived) {
    if (obj) obj->SetActive(true);
    engine::Node* self = GetNode();
    engine::tween::ScaleTo(self, 1.2f, kScaleTime);
    // Without a target the factor still arrives where it stands, so the
    // count-up that waits for it is never left hanging.
    const engine::Vec3 to = target ? target->Position() : self->Position();
    if (!target) engine::Log::Error("DailySignInFlyItem: 没有飞行目标");
    // The move lasts 0.68 s and the scaling 0.67 s, so the growth is due to end before ResetItem
    // restores the scale.
    engine::tween::MoveTo(self, to, kFlyTime)
        .OnComplete(engine::Guard(this, [this, arrived = std::move(arrived)] {
            // Hidden before it is moved back, so the jump to the start is not seen. The callback
            // runs last, so a flight started from it is not hidden or reset by this one.
            HideAll();
            ResetItem();
            if (arrived) arrived();
        }));
}

void DailySignInFlyItem::GoldFly(int count, std::function<void()> callBack,
                                 std::function<void()> powerEndCallBack) {
    if (txt_Yellow) {
        txt_Yellow->SetText(std::to_string(count));
        txt_Yellow->GetNode()->SetActive(true);
    }
    if (obj_Cheng) obj_Cheng->SetActive(true);
    // Both callbacks run on the same arrival, callBack first; either may be empty.
    Fly(goldTarget.Get(), [callBack = std::move(callBack), end = std::move(powerEndCallBack)] {
        if (callBack) callBack();
        if (end) end();
    });
}

void DailySignInFlyItem::PowerFly(int count, std::function<void()> callBack) {
    if (txt_Blue) {
        txt_Blue->SetText(std::to_string(count));
        txt_Blue->GetNode()->SetActive(true);
    }
    Fly(powerTarget.Get(), std::move(callBack));
}

QV_COMPONENT(DailySignInFlyItem);
