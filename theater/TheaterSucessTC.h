#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/ui/Text.h"
#include "theater/TheaterPopup.h"

// The theater's success window; its button (CloseWindow) reports the win and
// returns to the hall, once.
class TheaterSucessTC : public TheaterPopup {
public:
    static void Describe(engine::Fields<TheaterSucessTC>& f);

    virtual void OpenWindow(const std::string& description, const std::string& coins);
    void CloseWindow() override;

    engine::Handle<engine::Text> _sucDescriptionText;
    engine::Handle<engine::Text> _coinsText;
    bool isClose = false;
};
