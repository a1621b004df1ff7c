/*
 * Binds four buttons to the page numbers 1 to 3, two of them to page 2, and passes each tap to
 * OnButtonClick. OnStart adds the callbacks and enables the buttons, and OnDestroy takes the
 * callbacks off again.
 */
#include "hall/room/HallRoomPageChanger.h"

#include "engine/content/ComponentTypes.h"

void HallRoomPageChanger::Describe(engine::Fields<HallRoomPageChanger>& f) {
    using C = HallRoomPageChanger;
    f.Field("_btn_EnterChooseArea", &C::_btn_EnterChooseArea);
    f.Field("_btn_EnterChooseArea2", &C::_btn_EnterChooseArea2);
    f.Field("_btn_EnterEconomicArea", &C::_btn_EnterEconomicArea);
    f.Field("_btn_EnterTheaterArea", &C::_btn_EnterTheaterArea);
}

void HallRoomPageChanger::OnStart() {
    auto bind = [this](engine::Handle<engine::Button>& button, int page) {
        if (!button) return;
        // The lambda keeps a handle instead of `this` and tests it, so a click that arrives after
        // the component is gone does nothing.
        button->Clicked().Add([h = engine::Handle<HallRoomPageChanger>(this), page] {
            if (h) h->OnButtonClick(page);
        });
    };
    bind(_btn_EnterEconomicArea, 1);
    bind(_btn_EnterChooseArea, 2);
    bind(_btn_EnterChooseArea2, 2);
    bind(_btn_EnterTheaterArea, 3);
    EnableButtons();
}

void HallRoomPageChanger::OnDestroy() {
    // RemoveAll drops every click listener on these buttons, including any added by other code.
    ForEachButton([](engine::Button& b) { b.Clicked().RemoveAll(); });
}

void HallRoomPageChanger::SetButtons(bool interactable) {
    ForEachButton([interactable](engine::Button& b) { b.SetInteractable(interactable); });
}

QV_COMPONENT(HallRoomPageChanger);
