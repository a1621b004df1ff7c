#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "level/ElementContent.h"

class TC_Game3_SHYD_SH;

// One bubble of the burst board, size 0 (empty) to 4, on its tap sprite. A
// tap or a drop adds one; past 4 it bursts: empty again, and a copy of the
// burst template throws its drops. Drops pass through empty bubbles.
class AT_TaskItem_PaoPao_SH : public engine::Behaviour, public engine::TriggerListener2D {
public:
    static void Describe(engine::Fields<AT_TaskItem_PaoPao_SH>& f);

    static constexpr int kMaxSize = 4;

    void OnStart() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void RandomPaoPao();
    // Set to size 4 and burst, when not empty.
    void SkipPaoPao();
    // A tap (isClick) or a drop.
    void Z_Click(bool isClick);
    void SetBoxState(bool on);
    void SetSize(int size);
    // The tap as the scene binds it.
    void Tapped() { Z_Click(true); }

    engine::Handle<engine::Node> parent;
    int i = 0;
    engine::Handle<::ElementContent> thisElem;
    engine::Handle<TC_Game3_SHYD_SH> tC_Game3_SHYD_SH;
    engine::Handle<engine::Node> fenlie;

private:
    void Burst();
};
