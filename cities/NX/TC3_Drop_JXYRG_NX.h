#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class TC3_DropMgr_JXYRG_NX;

// A falling piece of the skewer catch: while the game runs it falls by
// `speed` a second until local y -730, and is caught once when the skewer
// stands under it (within 0.1 world units) in the band of local y -530 to
// -430.
class TC3_Drop_JXYRG_NX : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC3_Drop_JXYRG_NX>& f);

    static constexpr float kBottom = -730;
    static constexpr float kBandTop = -430;
    static constexpr float kBandBottom = -530;
    static constexpr float kUnder = 0.1f;

    static bool InBand(float localY) { return localY < kBandTop && localY > kBandBottom; }

    void OnStart() override;
    void OnFixedUpdate() override;
    // One physics step of `dt` seconds.
    void Drop(float dt);
    void ClickFood();
    // Hidden and back at its local origin.
    void Home();

    float speed = 10;
    int foodType = -1;
    engine::Handle<TC3_DropMgr_JXYRG_NX> tC3_DropMgr_JXYRG_NX;
    engine::Handle<engine::Button> button;
    bool isOnlyOne = true;
};
