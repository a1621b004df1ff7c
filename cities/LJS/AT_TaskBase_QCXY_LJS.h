#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The lucky cloud: it drifts across the sky once per visit, starting 30 to
// 59 s after the scene starts. Tapping it takes the souvenir at once, as
// long as the souvenir was never taken; the cloud goes either way and comes
// back on the next visit.
class AT_TaskBase_QCXY_LJS : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_QCXY_LJS>& f);

    static constexpr int kSlot = 14;
    static constexpr int kMinDelay = 30;   // seconds, the draw's lower end
    static constexpr int kMaxDelay = 59;   // seconds, included
    static constexpr float kDriftTo = 10;  // local x
    static constexpr float kDriftSeconds = 35;

    AT_TaskBase_QCXY_LJS() { isShowFinishCount = true; }

    void OnStart() override;
    void ClickCloud();

    engine::Handle<engine::Node> caiyun;
    engine::Handle<::ElementContent> elementContent;
};
