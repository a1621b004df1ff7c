/*
 * Moves one ingredient down each frame while its lane's game runs, and tells the game when it is
 * caught. The lane comes from the parent node and the game from the lane; without either, the
 * piece stands still.
 */
#include "cities/HZ/TC_Drop_BQLJS_HZ.h"

#include "cities/HZ/TC_DropMgr_BQLJS_HZ.h"
#include "cities/HZ/TC_Game2_BQLJS_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

void TC_Drop_BQLJS_HZ::Describe(engine::Fields<TC_Drop_BQLJS_HZ>& f) {
    f.Field("speed", &TC_Drop_BQLJS_HZ::speed);
}

void TC_Drop_BQLJS_HZ::OnCreate() {
    engine::Node* parent = GetNode()->Parent();
    tC_DropMgr_BQLJS_HZ = parent ? parent->GetComponent<TC_DropMgr_BQLJS_HZ>() : nullptr;
}

void TC_Drop_BQLJS_HZ::OnUpdate() {
    Drop(engine::Time::DeltaTime());
}

void TC_Drop_BQLJS_HZ::Drop(float seconds) {
    TC_DropMgr_BQLJS_HZ* lane = tC_DropMgr_BQLJS_HZ.Get();
    TC_Game2_BQLJS_HZ* game = lane ? lane->tC_Game2_BQLJS_HZ.Get() : nullptr;
    if (!game || !game->isStartGame) return;
    engine::Node* node = GetNode();
    engine::Vec3 p = node->LocalPosition();
    if (p.y > TC_Game2_BQLJS_HZ::kBottom) {
        // Frame time, so that a slow frame does not slow the fall.
        node->SetLocalPosition({p.x, p.y - speed * seconds, p.z});
    } else {
        node->SetActive(false);
        node->SetLocalPosition({0, 0, 0});
        return;
    }
    // Read after the move, so the catch test uses this frame's height.
    const float y = node->LocalPosition().y;
    if (lane->posIndex != game->currentIndex || !TC_Game2_BQLJS_HZ::InCatchWindow(y) || !isOnlyOne)
        return;
    // Disarmed, hidden and put back at the top before the game hears of it, so a loss started by
    // Catch finds the piece already parked.
    isOnlyOne = false;
    node->SetActive(false);
    node->SetLocalPosition({0, 0, 0});
    game->Catch(foodType);
}

QV_COMPONENT(TC_Drop_BQLJS_HZ);
