#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/end/SettlementAniWindow.h"
#include "level/end/SettlementPanelWindow_Find.h"

// Holds the end windows of a find run: the ribbon animation (child 0) and
// the delegation's settlement panel (child 1), and answers the find mode's
// return button.
class SettlementUIManager : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SettlementUIManager>& f);

    static constexpr const char* kEarlyReturnText = "现在返回只能结算已完成的委托哦！";

    // Prepares the hidden end windows.
    void OnStart() override;

    // The return button: before every target is found it asks to confirm,
    // then opens the settlement panel. A run without targets opens the panel
    // at once.
    void Z_BtnCLick_IsPreFinishGame();

    SettlementAniWindow* SettlementAni();
    SettlementPanelWindow_Find* SettlementPanelFind();

    engine::Handle<SettlementAniWindow> _settlementAniWindow;
    engine::Handle<SettlementPanelWindow_Find> _settlementPanelWindowFind;
};
