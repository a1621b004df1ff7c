/*
 * Gathers four page buttons behind one outgoing callback, OnChangePage, which carries the wanted
 * page number. It does not change the page itself; that is left to the listener, and the buttons
 * can be locked and freed as a group meanwhile.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The hall's page buttons: each asks for its page through OnChangePage.
class HallRoomPageChanger : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallRoomPageChanger>& f);

    void OnStart() override;
    void OnDestroy() override;

    void EnableButtons() { SetButtons(true); }
    void UnEnableButtons() { SetButtons(false); }
    // Can also be called without a tap: it neither checks the page number nor looks at whether the
    // buttons are enabled.
    void OnButtonClick(int page) { OnChangePage.Invoke(page); }

    engine::Handle<engine::Button> _btn_EnterChooseArea;
    engine::Handle<engine::Button> _btn_EnterChooseArea2;
    engine::Handle<engine::Button> _btn_EnterEconomicArea;
    engine::Handle<engine::Button> _btn_EnterTheaterArea;

    engine::Callback<int> OnChangePage;

private:
    void SetButtons(bool interactable);
    // Skips unset buttons, so a scene may leave some of the four empty.
    template <class F>
    void ForEachButton(F&& f) {
        for (auto* h : {&_btn_EnterChooseArea, &_btn_EnterChooseArea2, &_btn_EnterEconomicArea,
                        &_btn_EnterTheaterArea})
            if (engine::Button* b = h->Get()) f(*b);
    }
};
