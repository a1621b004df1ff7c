#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The card game's claim button, lit or dark.
class RewardGameBtns : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RewardGameBtns>& f);

    void InitBtns(bool isShow);
    // The lit button when isShow, else the dark one.
    void ChangeBtnState(bool isShow);
    void ClickLiangBack();
    void ClickAnBack();

    engine::Handle<engine::Button> btn_GetLiang;
    engine::Handle<engine::Button> btn_GetAn;
};
