#pragma once

#include "cities/HRB/AT_OpenXinChunDoor_HRB.h"
#include "engine/core/Node.h"

// The picture swap's opener: a tap also lifts its cover board, which stays
// lifted, with the opener's tap box off, on every visit once slot 10's
// souvenir was taken.
class AT_OpenXDMT_HRB : public AT_OpenXinChunDoor_HRB {
public:
    static void Describe(engine::Fields<AT_OpenXDMT_HRB>& f);

    static constexpr int kSlot = 10;
    static constexpr float kLiftedY = 0.25f;

    void OnCreate() override;
    void OnStart() override;
    void MoveUp();
    void Z_BtnClick_MoveDown();

    engine::Handle<engine::Node> trans_Zhedang;
};
