#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/json/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

// The privacy pop-up: an agreement tick, a confirm button usable only while
// the tick is set, a refuse button that quits and a link to the policy page.
class PrviacyTC : public engine::Behaviour {
public:
    // The preference that remembers the consent: 1 once given.
    static constexpr const char* kConsentKey = "IsSurePrviacyTC";
    // The template's refuse button and policy link, under the pop-up.
    static constexpr const char* kRefusePath = "Panel/Btn_NotSure";
    static constexpr const char* kLinkPath = "Panel/Btn_URL";

    static void Describe(engine::Fields<PrviacyTC>& f);

    // Binds the template's three buttons.
    void OnCreate() override;

    void Show(std::function<void()> onEnd);
    void Z_ClickNext();
    void Z_CLickNotSure();
    void Z_CLickURL();
    void OnToogleValueChange(bool isOn);
    void Hide();

    engine::Handle<engine::Toggle> toogle;
    engine::Handle<engine::Button> btn_Sure;
    std::function<void()> onEnd;
};
