/*
 * Turns a node between two fixed angles and keeps the id of the ring it carries in step with
 * nowState. The ring's id is what the puzzle's move check compares, so a turn changes which
 * neighbour the carried ring joins. While a turn runs, isRotateAni drops further turns and the
 * ring's button is disabled; the tween's completion lifts both.
 */
#include "cities/SY/TC_Game_14PLP_LunPan_SY.h"

#include "cities/SY/TC_Game_14PLP_YuanHuanDi_SY.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"

void TC_Game_14PLP_LunPan_SY::Describe(engine::Fields<TC_Game_14PLP_LunPan_SY>& f) {
    using T = TC_Game_14PLP_LunPan_SY;
    f.Field("nowState", &T::nowState);
    f.Field("isRotateAni", &T::isRotateAni);
    f.Method("Rotate", &T::Rotate);
}

void TC_Game_14PLP_LunPan_SY::OnCreate() {
    engine::Node* node = GetNode();
    if (engine::Node* btn = node->Find("btn")) {
        btn_panzi = btn->GetComponent<engine::Button>();
        if (engine::Button* b = btn_panzi.Get())
            b->Clicked().Add(engine::Guard(this, [this] { Rotate(); }));
    }
    if (engine::Node* di = node->Find("di")) {
        btn_quan = di->GetComponent<engine::Button>();
        yuanPan = di->GetComponent<TC_Game_14PLP_YuanHuanDi_SY>();
    }
    if (TC_Game_14PLP_YuanHuanDi_SY* ring = yuanPan.Get())
        ring->yuanhuanID = kRest;
    else
        engine::Log::Error("TC_Game_14PLP_LunPan_SY: 转盘上没有圆环");
}

void TC_Game_14PLP_LunPan_SY::Rotate() {
    if (isRotateAni) return;
    isRotateAni = true;
    if (engine::Button* b = btn_quan.Get()) b->SetInteractable(false);
    // The angles are absolute, not added up: state 10 goes to 20 at -90 degrees, and the next turn
    // goes back to 10 at 0.
    if (nowState == kRest) {
        nowState = kTurned;
        rotateAngle = kTurnedAngle;
    } else {
        nowState = kRest;
        rotateAngle = 0;
    }
    // Set before the tween ends; the disabled button keeps the ring from being tapped until it has
    // arrived.
    if (TC_Game_14PLP_YuanHuanDi_SY* ring = yuanPan.Get()) ring->yuanhuanID = nowState;
    engine::tween::LocalRotateTo(GetNode(), {0, 0, rotateAngle}, kTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::Guard(this, [this] {
            if (engine::Button* b = btn_quan.Get()) b->SetInteractable(true);
            isRotateAni = false;
        }));
}

QV_COMPONENT(TC_Game_14PLP_LunPan_SY);
