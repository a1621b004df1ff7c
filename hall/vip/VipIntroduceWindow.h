#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/startup/TipsOverlayWindow.h"

// Explains what being VIP gives. An overlay on the tips canvas
// (TipsMgr::GetVipIntroduceWindow), shown and hidden by activation.
class VipIntroduceWindow : public TipsOverlayWindow {
public:
    static void Describe(engine::Fields<VipIntroduceWindow>& f);

    void OpenWindow() override;
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> panel;
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::Button> btn_Back;
};
