#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The check mark of one home ring: "Right" or "Mistake".
class TC_Game_14PLP_IsRightPoint_SY : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game_14PLP_IsRightPoint_SY>& f);

    void OnCreate() override;
    void Show(bool isRight);

    engine::Handle<engine::Node> Right;
    engine::Handle<engine::Node> Mistake;
    bool isAnswerRight = false;
};
