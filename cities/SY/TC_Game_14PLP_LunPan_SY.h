#pragma once

#include "cities/SY/TC_Game_14PLP_YuanHuanDi_SY.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The turntable: it carries one ring between the chain's two ends. At rest
// (10) the ring joins ring 1, turned (20) it joins ring 5; the ring's id
// changes the moment the turn starts.
class TC_Game_14PLP_LunPan_SY : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game_14PLP_LunPan_SY>& f);

    static constexpr int kRest = 10;
    static constexpr int kTurned = 20;
    static constexpr float kTurnedAngle = -90;
    static constexpr float kTurnSeconds = 0.65f;

    void OnCreate() override;
    void Rotate();

    engine::Handle<engine::Button> btn_panzi;  // "btn"
    engine::Handle<engine::Button> btn_quan;   // "di"
    engine::Handle<TC_Game_14PLP_YuanHuanDi_SY> yuanPan;
    int nowState = kRest;
    bool isRotateAni = false;
    float rotateAngle = 0;
};
