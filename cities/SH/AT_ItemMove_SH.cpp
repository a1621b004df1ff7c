/*
 * Moves a drop each frame and ends it at a wall, telling the panel through IsSplitWater. Hits on
 * bubbles are handled in AT_TaskItem_PaoPao_SH, which destroys the drop itself.
 */
#include "cities/SH/AT_ItemMove_SH.h"

#include "cities/SH/TC_Game3_SHYD_SH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"

void AT_ItemMove_SH::Describe(engine::Fields<AT_ItemMove_SH>& f) {
    f.Field("tC_Game3_SHYD_SH", &AT_ItemMove_SH::tC_Game3_SHYD_SH);
}

void AT_ItemMove_SH::OnUpdate() {
    // Scaled by the frame time: a frame of 0.02 s moves the drop 0.04 units.
    GetNode()->Translate({0, engine::Time::DeltaTime() * kSpeed, 0}, true);
}

void AT_ItemMove_SH::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetNode()->Name() != kWallName) return;
    if (TC_Game3_SHYD_SH* panel = tC_Game3_SHYD_SH.Get()) panel->IsSplitWater();
    engine::Destroy(GetNode());
}

QV_COMPONENT(AT_ItemMove_SH);
