#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/pools/PXUvPlay_Image.h"

// The ribbon animation that ends a find run (theater tasks use it too): a
// ball grows, a ribbon sprite sheet plays once, the background shrinks away,
// then the caller's action runs.
//
// Children: "zhezhao" (mask), "bg" (_bg) with "bg/ball" (ball_ani) and
// "bg/caidai" (caidai_ani, carrying the PXUvPlay_Image).
class SettlementAniWindow : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Fields<SettlementAniWindow>& f);

    void OnCreate() override;

    // Ribbon, mask and background hidden; the ball at scale 0.
    void Init();
    void OpenWindow(Action action);
    bool IsPlaying() const { return playing_; }

    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Node> _bg;
    engine::Handle<engine::Node> ball_ani;
    engine::Handle<engine::Node> caidai_ani;
    engine::Handle<PXUvPlay_Image> _uvPlayImage;
    Action closeAction;  // runs once the window has closed

private:
    void OnRibbonEnd();
    bool playing_ = false;
};
