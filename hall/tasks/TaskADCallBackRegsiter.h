#pragma once

#include <cstdint>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ADMgr;

// Counts every rewarded ad watched while its scene is loaded towards the
// daily tasks' ViewAD.
class TaskADCallBackRegsiter : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskADCallBackRegsiter>&) {}

    void OnStart() override;
    void OnDestroy() override;
    void TaskADTrigger();

private:
    engine::Handle<ADMgr> adMgr_;
    uint64_t handlerId_ = 0;
};
