/*
 * Shows the privacy pop-up and turns its clicks into a stored consent, a quit or an opened policy
 * page. OnCreate wires the buttons once, while each Show sets the tick's handler and the callback
 * to run on consent. Z_ClickNext stores the consent first and then hands control back through that
 * callback.
 */
#include "platform/PrviacyTC.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/system/Application.h"
#include "platform/SDKMananger.h"

void PrviacyTC::Describe(engine::Fields<PrviacyTC>& f) {
    f.Field("toogle", &PrviacyTC::toogle);
    f.Field("btn_Sure", &PrviacyTC::btn_Sure);
}

namespace {

void Bind(engine::Button* button, PrviacyTC* tc, void (PrviacyTC::*handler)()) {
    if (!button) return;
    button->Clicked().AddAuthored(engine::Guard(tc, [tc, handler] { (tc->*handler)(); }));
}

// Gives null when the path or its Button is missing; Bind then skips that button.
engine::Button* ButtonAt(engine::Node* root, const char* path) {
    engine::Node* n = root->Find(path);
    return n ? n->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void PrviacyTC::OnCreate() {
    Bind(btn_Sure.Get(), this, &PrviacyTC::Z_ClickNext);
    Bind(ButtonAt(GetNode(), kRefusePath), this, &PrviacyTC::Z_CLickNotSure);
    Bind(ButtonAt(GetNode(), kLinkPath), this, &PrviacyTC::Z_CLickURL);
    if (!toogle || !btn_Sure)
        engine::Log::Error("PrviacyTC: the pop-up lacks its tick or confirm button");
}

void PrviacyTC::Show(std::function<void()> end) {
    onEnd = std::move(end);
    if (engine::Toggle* t = toogle.Get()) {
        // Replace keeps a single handler however often the pop-up is shown.
        t->ValueChanged().Replace(
            engine::Guard(this, [this](bool isOn) { OnToogleValueChange(isOn); }));
        // No change event has come yet, so the confirm button is matched to the tick's present
        // state by hand.
        OnToogleValueChange(t->IsOn());
    }
    GetNode()->SetActive(true);
}

void PrviacyTC::OnToogleValueChange(bool isOn) {
    if (engine::Button* b = btn_Sure.Get()) b->SetInteractable(isOn);
}

void PrviacyTC::Z_ClickNext() {
    // The confirm button is unusable without the tick; a call that gets here
    // anyway gives no consent.
    if (engine::Toggle* t = toogle.Get(); t && !t->IsOn()) return;
    engine::Preferences& prefs = engine::Preferences::Instance();
    prefs.SetInt(kConsentKey, 1);
    // Saved before the callback runs, so the consent is already stored when the chain moves on.
    prefs.Save();
    Hide();
    if (onEnd) {
        // Moved out and cleared before the call: a second click finds nothing to run, and the
        // callback may call Show with a new one.
        std::function<void()> end = std::move(onEnd);
        onEnd = nullptr;
        end();
    }
}

void PrviacyTC::Z_CLickNotSure() {
    // Nothing is stored on refusal, so consent is still missing at the next start.
    engine::Application::Quit();
}

void PrviacyTC::Z_CLickURL() {
    SDKMananger* sdk = SDKMananger::Instance();
    if (!sdk) {
        engine::Log::Error("PrviacyTC: no SDKMananger to give the policy address");
        return;
    }
    engine::Application::OpenUrl(sdk->GetPrivacyURL());
}

void PrviacyTC::Hide() {
    GetNode()->SetActive(false);
}

QV_COMPONENT(PrviacyTC);
