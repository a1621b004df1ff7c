#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The stage chain, without a giver: its element opens the stage reached
// (`tcIndex`: the first stage's gameID, then 5 to 8 as the stages are
// climbed, for the visit); the fifth stage shows the souvenir in the scene.
class AT_TaskBase_SCBGL_HZ : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_SCBGL_HZ>& f);

    // Slot 6's flag tells the first stage that the chain was finished before.
    static constexpr int kSlot = 6;

    void OnCreate() override;
    // A stage's stairs, once the stage has begun closing: after 0.35 s
    // stage `gameID` opens, and the element opens it from now on.
    void ClimbTo(int gameID);

    engine::Handle<::ElementContent> elementContent;
    int tcIndex = 4;

private:
    void Open();
};
