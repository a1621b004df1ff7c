#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/ui/Text.h"
#include "theater/TheaterPopup.h"

// The theater's success window; its button (CloseWindow) reports the win and
// returns to the hall, once.
class TheaterSucessTC : public TheaterPopup {
public:
    static void Describe(engine::Fields<TheaterSucessTC>& f) {
        using F = TheaterSucessTC;
        f.Field("_main", &F::_main).OrFind("main");
        f.Field("_zhezhao", &F::_zhezhao).OrFind("zhezhao");
        f.Field("_sucDescriptionText", &F::_sucDescriptionText).OrFind("main/txt_Description");
        f.Field("_coinsText", &F::_coinsText).OrFind("main/txt_Coins");
        f.Method("CloseWindow", &F::CloseWindow);
    }

    virtual void OpenWindow(const std::string& description, const std::string& coins);
    void CloseWindow() override;

    engine::Handle<engine::Text> _sucDescriptionText;
    engine::Handle<engine::Text> _coinsText;
    bool isClose = false;
};
