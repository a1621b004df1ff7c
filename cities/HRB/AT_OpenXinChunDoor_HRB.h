#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// A scene element whose tap opens the panel gameID; with isOnlyOpenOnce only
// the first tap of a visit does, later ones show toast 20027.
//
// Layout: on the element's node (its IElmement gives the tap element).
class AT_OpenXinChunDoor_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_OpenXinChunDoor_HRB>& f);

    static constexpr int kOpenedTextID = 20027;

    void OnCreate() override;
    void OpenPanel();

    int gameID = 1;
    bool isOnlyOpenOnce = false;
    engine::Handle<::ElementContent> element;

private:
    void ShowOpenedToast();
};
