#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The title badge between two sign-in columns: its lit look once the
// column after it is reached.
class SignRollChengHaoItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SignRollChengHaoItem>& f);

    void SetLock(bool isLock);
    bool IsLocked() const { return !obj_UnLock || !obj_UnLock->ActiveSelf(); }

    engine::Handle<engine::Node> obj_Lock;
    engine::Handle<engine::Node> obj_UnLock;
};
