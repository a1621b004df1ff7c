#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The door into the three rooms: a tap opens room openIndex, the last room
// closed. The last room (4) is behind a door that the first tap only opens.
class AT_ClickDoor13_TWG : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_ClickDoor13_TWG>& f);

    static constexpr int kLastRoom = 4;
    static constexpr float kOpenSeconds = 1.0f;

    void ClickDoor();

    engine::Handle<engine::Node> door;       // the open picture
    engine::Handle<engine::Node> closeDoor;  // the closed picture
    int openIndex = 1;
    int count = 0;

private:
    void SetOpen(bool open);
};
