#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

// The offer to skip the whole new-player guide, shown with the first step of
// the first city's first visit.
class NewGuideSkipTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NewGuideSkipTC>& f);

    engine::Handle<engine::Node> bg;
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::Button> confirmBtn;
    engine::Handle<engine::Button> cancleBtn;
    engine::Action confirmAction;

    // Shows the offer; each button gets exactly one listener, however often
    // the offer opens.
    void OpenWindow(engine::Action confirmAction);
    void ClickConfirmBtn();
    void ClickCancleBtn();
    void CloseWindow();
};
