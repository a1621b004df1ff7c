#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TC_Game3_WZJQ_LS;

// A choice window of the train scene: opened once until the scene sets it
// up again.
class Game3_TC_LS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game3_TC_LS>& f);

    virtual void InitTC(TC_Game3_WZJQ_LS& panel);
    virtual void OpenWindow();

    engine::Handle<TC_Game3_WZJQ_LS> parentTC_comp;
    bool isOpened = false;
    bool isInit = false;

protected:
    // Hides the window and tells the panel whether answer `i` was `right`.
    void Answer(bool right);
};
