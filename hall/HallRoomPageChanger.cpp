/*
 * Wires the entry buttons to pages 1 to 3, two of them to page 2, and unhooks them on destruction.
 */
#include "hall/HallRoomPageChanger.h"

#include "engine/content/ComponentTypes.h"

void HallRoomPageChanger::OnStart() {
    auto bind = [this](engine::Handle<engine::Button>& button, int page) {
        if (!button) return;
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
    // Clears every listener on these buttons, including any that other code added.
    ForEachButton([](engine::Button& b) { b.Clicked().RemoveAll(); });
}

void HallRoomPageChanger::SetButtons(bool interactable) {
    ForEachButton([interactable](engine::Button& b) { b.SetInteractable(interactable); });
}

QV_COMPONENT(HallRoomPageChanger);
