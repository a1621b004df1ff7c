#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/startup/TipsOverlayWindow.h"

// Congratulates the player at the moment they become VIP. An overlay on the
// tips canvas (TipsMgr::GetVipTipsWindow), shown and hidden by activation.
// Its glow turns from the window's first frame and stands still while the
// window is closed.
class VipTipsWindow : public TipsOverlayWindow {
public:
    static void Describe(engine::Fields<VipTipsWindow>& f);

    static constexpr float kGlowTurnSeconds = 1.5f;

    void OnStart() override;
    void OpenWindow() override;
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> panel;
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::Button> btn_Sure;
    engine::Handle<engine::Node> glow;

    const engine::Tween& GlowTween() const { return glowTurn_; }

private:
    engine::Tween glowTurn_;
};
