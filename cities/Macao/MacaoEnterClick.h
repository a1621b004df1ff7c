#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

class ElementContent;

// A scene hot spot whose tap opens a Macao panel, while the panel's task
// allows it (the dice, the rotations, the casino).
class MacaoEnterClick : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MacaoEnterClick>& f);

    void OnCreate() override;
    void Enter();

protected:
    virtual ::ElementContent* Content() const = 0;
    virtual int GameID() const = 0;
    virtual bool CanEnter() const { return true; }
};
