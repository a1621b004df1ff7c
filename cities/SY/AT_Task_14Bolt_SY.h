#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/IElmement.h"
#include "level/tasks/AT_TaskBase.h"

// The ring-disc puzzle's task (no giver): a scene element opens the puzzle;
// once it is solved the souvenir shows in the scene and the boat sails to
// its mooring. The task ends when the souvenir is taken.
class AT_Task_14Bolt_SY : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_Task_14Bolt_SY>& f);

    static constexpr float kSailSeconds = 5;

    void OnCreate() override;
    void InitTask() override;
    // The puzzle is solved.
    void Finish();

    engine::Handle<engine::Node> obj_Chaun;
    engine::Handle<IElmement> elemtGame;  // shown while the puzzle waits
    int gameID = 0;
    engine::Handle<engine::Node> trans_TargetPos;
};
