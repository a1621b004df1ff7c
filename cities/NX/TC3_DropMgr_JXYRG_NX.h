#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class TC3_Drop_JXYRG_NX;
class TC_Game3_JXYRG_NX;

// A column of the skewer catch: every `timer` seconds (first after the
// authored dealyTime) its next of four pieces (its first four children)
// falls with a food kind drawn at random.
class TC3_DropMgr_JXYRG_NX : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC3_DropMgr_JXYRG_NX>& f);

    static constexpr int kPieces = 4;

    void OnStart() override;
    void OnUpdate() override;
    // Back to the first piece and the first delay, every piece hidden home.
    void ResetElement();
    TC_Game3_JXYRG_NX* Panel() const { return tC_Game3_JXYRG_NX.Get(); }

    engine::Handle<TC_Game3_JXYRG_NX> tC_Game3_JXYRG_NX;
    std::vector<engine::Handle<engine::Image>> fourImages;
    std::vector<engine::Handle<TC3_Drop_JXYRG_NX>> tC3_Drop_JXYRG_NXes;
    float timer = 3;
    float dealyTime = 0;
    float _timer = 0;
    int index = 0;
    int randomIndex = 0;
};
