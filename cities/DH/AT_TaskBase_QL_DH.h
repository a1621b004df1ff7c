#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TaskBase.h"

// The bird (slot 5): it crosses the scene once per visit, 30 to 60 s after
// the start; a tap on it while its task runs gives the souvenir at once.
class AT_TaskBase_QL_DH : public AT_TaskBase {
public:
    static constexpr int kSlot = 5;
    static constexpr int kMinWait = 30;  // whole seconds, both ends included
    static constexpr int kMaxWait = 60;
    static constexpr float kFlyTime = 7.0f;

    static void Describe(engine::Fields<AT_TaskBase_QL_DH>& f);

    void OnStart() override;
    void InitTask() override;

    // The one crossing of the visit.
    void Fly();

    engine::Handle<engine::Node> qingluan;
    std::vector<engine::Handle<engine::Node>> flyPathPos;  // waypoints, in order
    engine::Handle<::ElementContent> _eleContent;          // the bird's tap target
    engine::Handle<ATBaseMananger> aTBaseMananger;
    engine::Tween tween;  // the flight

private:
    void ClickBird();
    bool IsSlotFinished() const;
};
