/*
 * Runs a single card from setup to flip. InitPocker fills in the reward, ResetDisPlay snaps to one
 * side without animation, and Rotate plays the turn to the face. A tap counts only while
 * isCanClick is true, which ResetDisPlay clears, so clicks have to be enabled after a reset. The
 * flip_ sequence is shared: both ResetDisPlay and Rotate stop a running one before going on.
 */
#include "economy/rewardgame/RewardGamePocker.h"

#include <string>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void RewardGamePocker::Describe(engine::Fields<RewardGamePocker>& f) {
    using P = RewardGamePocker;
    f.Field("img_Icon", &P::img_Icon);
    f.Field("txt_Count", &P::txt_Count);
    f.Field("pockerIndex", &P::pockerIndex);
    f.Field("rewardType", &P::rewardType);
    f.Field("isCanClick", &P::isCanClick);
    f.Field("img_Lock", &P::img_Lock);
    f.Field("img_Unlock", &P::img_Unlock);
    f.Field("disPlayState", &P::disPlayState,
            engine::Within(DisPlayState::Font, DisPlayState::Back));
    f.Field("rotateTime", &P::rotateTime);
    f.Field("obj_Guang", &P::obj_Guang);
    f.Method("Z_BtnClick_CLickPai", &P::Z_BtnClick_CLickPai);
}

namespace {

void Turn(engine::Node* side, float degrees) {
    if (side) side->SetLocalEulerAngles({0, degrees, 0});
}

}  // namespace

// Sets content only; the visible side and isCanClick stay as they were.
void RewardGamePocker::InitPocker(engine::SpritePtr spriteIcon, int count, int type, int paiIndex) {
    if (engine::Image* icon = img_Icon.Get()) icon->SetSprite(std::move(spriteIcon));
    if (engine::Text* text = txt_Count.Get()) text->SetText(std::to_string(count));
    pockerIndex = paiIndex;
    rewardType = type;
}

void RewardGamePocker::ResetDisPlay(bool isLock) {
    // A flip still running would go on turning the sides after the angles below are set.
    if (flip_.IsActive()) flip_.Kill();
    isCanClick = false;
    disPlayState = isLock ? DisPlayState::Back : DisPlayState::Font;
    Turn(img_Lock.Get(), isLock ? 0 : kEdgeOn);
    Turn(img_Unlock.Get(), isLock ? kEdgeOn : 0);
}

void RewardGamePocker::Z_BtnClick_CLickPai() {
    if (!isCanClick) return;
    // Listeners hear of the tap before the flip starts. Clearing isCanClick in a listener stops
    // later taps but not this flip, since the check has already passed.
    OnPockerClick.Invoke(pockerIndex);
    Rotate(nullptr);
}

void RewardGamePocker::Rotate(std::function<void()> callback) {
    // The state reads as face up from the start of the animation, not from its end.
    disPlayState = DisPlayState::Font;
    if (flip_.IsActive()) flip_.Kill();
    flip_ = engine::tween::NewSequence();
    // A missing side is replaced by a pause of equal length, so the callback comes after two steps
    // either way: 0.4 s at the default rotateTime of 0.2.
    if (engine::Node* back = img_Lock.Get())
        flip_.Append(engine::tween::LocalRotateTo(back, {0, kEdgeOn, 0}, rotateTime));
    else
        flip_.AppendInterval(rotateTime);
    // The face turns from where it stands, so a second flip changes nothing.
    if (engine::Node* face = img_Unlock.Get())
        flip_.Append(engine::tween::LocalRotateTo(face, {0, 0, 0}, rotateTime));
    else
        flip_.AppendInterval(rotateTime);
    // The caller's callback runs before OnPockerClicked, and may be null, as it is for a tap.
    flip_.SetTarget(this).AppendCallback(engine::Guard(this, [this, cb = std::move(callback)] {
        if (cb) cb();
        OnPockerClicked.Invoke();
    }));
}

QV_COMPONENT(RewardGamePocker);
