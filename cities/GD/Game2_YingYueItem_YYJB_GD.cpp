/*
 * Turns one dial through the angles in rotateRaglar and reports when it comes to rest on its right
 * position. InitItem sets the start and the answer; a press runs Rotate, whose tween ends in
 * JudgeIsSuc, and that calls back only on the right position. The owner reads isRight to judge the
 * whole set and calls GameFinish to freeze the dial.
 */
#include "cities/GD/Game2_YingYueItem_YYJB_GD.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"

void Game2_YingYueItem_YYJB_GD::Describe(engine::Fields<Game2_YingYueItem_YYJB_GD>& f) {
    using T = Game2_YingYueItem_YYJB_GD;
    f.Field("rotateRaglar", &T::rotateRaglar);
    f.Field("btn_CLick", &T::btn_CLick);
    f.Field("sp_Complete", &T::sp_Complete);
}

engine::Node* Game2_YingYueItem_YYJB_GD::Dial() const {
    engine::Button* b = btn_CLick.Get();
    return b ? b->GetNode() : nullptr;
}

void Game2_YingYueItem_YYJB_GD::InitItem(int setIndex, int right, std::function<void()> onRight) {
    nowIndex = setIndex;
    rightIndex = right;
    rightCallBack = std::move(onRight);
    // A dial that starts on its answer counts as right but calls no one: the callback waits for a
    // turn to end.
    if (setIndex == rightIndex) isRight = true;
    if (engine::Node* dial = Dial())
        dial->SetLocalEulerAngles({0, 0, static_cast<float>(rotateRaglar[nowIndex])});
    SetButtonState(true);
    if (engine::Button* b = btn_CLick.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Rotate(); }));
}

void Game2_YingYueItem_YYJB_GD::Rotate() {
    seq.Kill();
    // The index moves on at once, so a press in mid-turn aims at the position after the one being
    // approached.
    nowIndex = (nowIndex + 1) % static_cast<int>(rotateRaglar.size());
    engine::Node* dial = Dial();
    if (!dial) return;
    seq = engine::tween::LocalRotateTo(dial, {0, 0, static_cast<float>(rotateRaglar[nowIndex])},
                                       kTurnSeconds)
              .OnComplete(engine::Guard(this, [this] { JudgeIsSuc(); }));
}

void Game2_YingYueItem_YYJB_GD::JudgeIsSuc() {
    // Judged anew when a turn ends, so a dial that has moved on from its answer stops counting as
    // right.
    isRight = nowIndex == rightIndex;
    if (isRight && rightCallBack) rightCallBack();
}

void Game2_YingYueItem_YYJB_GD::GameFinish() {
    SetButtonState(false);
    engine::Node* dial = Dial();
    if (auto* image = dial ? dial->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(sp_Complete);
}

void Game2_YingYueItem_YYJB_GD::SetButtonState(bool on) {
    if (engine::Button* b = btn_CLick.Get()) b->SetInteractable(on);
}

QV_COMPONENT(Game2_YingYueItem_YYJB_GD);
