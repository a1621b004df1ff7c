#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class SZ_AT07;
class SZ_TC_07_ChooseNumberPanel;

// Panel 7 (gameID 7): the box, closed and dead until its task is given, then
// a tap opens the number window; it shows open once the code is right. Its
// task locks its close from the completion to the taking of the souvenir.
class SZ_TC_07 : public BaseGamePanel {
public:
    static void Describe(engine::Fields<SZ_TC_07>& f);

    static constexpr int kSlotDefault = 7;

    SZ_TC_07();

    // The box starts closed and dead.
    void OnCreate() override;
    void InitPanel() override;
    void AttachTask(AT_TaskBase& task) override;
    // The task given: the box answers taps.
    void OnTaskArmed(AT_TaskBase& task) override;
    // The slot ran out: the window closes and the box is dead.
    void OnTaskTimeOut() override;

    void Init(SZ_AT07& at);
    void Btn_BoxClick();
    // The box open (`isshow`) or closed, and tappable (`isclick`) or not.
    void FlashBox(bool isshow, bool isclick);

    engine::Handle<engine::Button> boxButton;
    engine::Handle<engine::Node> boxClose;
    engine::Handle<engine::Node> boxOpen;
    engine::Handle<SZ_AT07> At07;
    engine::Handle<SZ_TC_07_ChooseNumberPanel> Tc07ChooseNumberPanel;

protected:
    AT_TaskBase* PanelTask() const override;
};
