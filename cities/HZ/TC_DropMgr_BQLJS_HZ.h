#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class TC_Drop_BQLJS_HZ;
class TC_Game2_BQLJS_HZ;

// One lane of the catch game: after its start delay it drops an ingredient
// of a random type every `timer` seconds, cycling through its four children.
class TC_DropMgr_BQLJS_HZ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_DropMgr_BQLJS_HZ>& f);

    void OnCreate() override;
    void OnUpdate() override;
    // The lane as it was before its first drop.
    void ReSetElement();

    engine::Handle<TC_Game2_BQLJS_HZ> tC_Game2_BQLJS_HZ;
    int posIndex = 0;
    float timer = 3;
    float dealyTime = 0;

    std::vector<engine::Handle<engine::Image>> fourImages;
    std::vector<engine::Handle<TC_Drop_BQLJS_HZ>> tC_Drop_BQLJS_HZs;
    float _timer = 0;
    int index = 0;
    int randomIndex = 0;
};
