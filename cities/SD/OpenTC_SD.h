#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// The scene component that opens Shandong's panels: the openers' taps call
// it with the panel's gameID (nothing opens in delegation find mode). Scene
// calls carry no argument, so each gameID has its own forwarder Z_Open<N>.
class OpenTC_SD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OpenTC_SD>& f);

    void Z_Open(int index);
    void Z_Open0() { Z_Open(0); }
    void Z_Open1() { Z_Open(1); }
    void Z_Open2() { Z_Open(2); }
    void Z_Open3() { Z_Open(3); }
    void Z_Open4() { Z_Open(4); }
    void Z_Open5() { Z_Open(5); }
};
