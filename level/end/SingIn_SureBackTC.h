#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The overflow window's confirmation before going back to the hall without
// the leftovers.
//
// Children: "main" (buttons bound to Z_BtnClick_CloseWindow and
// Z_BtnClick_BackHome) and "zhezhao".
class SingIn_SureBackTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SingIn_SureBackTC>& f);

    void OnCreate() override;

    void OpenWindow();
    void Z_BtnClick_CloseWindow();
    // Back to the hall, without analytics; once.
    void Z_BtnClick_BackHome();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;

private:
    bool leaving_ = false;
};
