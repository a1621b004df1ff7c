#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/ElementContent.h"

// The door in front of the number grid: the first tap of a visit opens it,
// every later tap opens the panel gameID (until GameOver).
//
// Layout: on the door element's node; element is its tap element (the
// element's own when left unset).
class AT_Task1_OpenDoor_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Task1_OpenDoor_HRB>& f);

    void OnCreate() override;
    void Click();
    // For scene wiring: the door stops opening the panel.
    void GameOver() { isGameover = true; }

    int gameID = 0;
    engine::SpritePtr sprite_Open;
    engine::Handle<::ElementContent> element;
    bool isGameover = false;
    int clickCount = 0;  // taps this visit
};
