#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// A door that opens and closes every 5 s while the objects behind it take
// turns: each is hidden on one call and the next one shown on the following.
class AutoDoor : public engine::Behaviour {
public:
    static constexpr float kPeriod = 5;

    static void Describe(engine::Fields<AutoDoor>& f);

    void OnStart() override;
    void ChangeDoor();

    std::vector<engine::Handle<engine::Node>> objs;
    engine::Handle<engine::Node> OpenDoor;
    engine::Handle<engine::Node> CloseDoor;
    int index = 0;
    int count = 0;

private:
    bool reportedNoObjs_ = false;
};
