#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The overflow window's success pop-up after the ad stuffed the goods in;
// its button leads to the hall, once.
//
// Children: "main" (with a Button bound to Z_BtnClick_BackHome) and "zhezhao".
class SignInSucTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SignInSucTC>& f);

    void OnCreate() override;

    void Z_BtnClick_OpenWindow();
    void Z_BtnClick_BackHome();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    bool isCanClick = true;  // the button has not been used since opening
};
