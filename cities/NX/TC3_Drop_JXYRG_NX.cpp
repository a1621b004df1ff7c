/*
 * Moves one falling piece and detects its catch. OnStart finds the column's manager among the
 * ancestors, and through it the piece reaches the panel. Each fixed step, Drop lowers the piece,
 * sends it home at the bottom or reports the catch; a tap passes the piece's node to the panel's
 * MoveUnder.
 */
#include "cities/NX/TC3_Drop_JXYRG_NX.h"

#include <cmath>

#include "cities/NX/TC3_DropMgr_JXYRG_NX.h"
#include "cities/NX/TC_Game3_JXYRG_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

void TC3_Drop_JXYRG_NX::Describe(engine::Fields<TC3_Drop_JXYRG_NX>& f) {
    using T = TC3_Drop_JXYRG_NX;
    f.Field("speed", &T::speed);
    f.Field("button", &T::button);
    f.Method("ClickFood", &T::ClickFood);
}

void TC3_Drop_JXYRG_NX::OnStart() {
    for (engine::Node* p = GetNode()->Parent(); p; p = p->Parent())
        if (auto* mgr = p->GetComponent<TC3_DropMgr_JXYRG_NX>()) {
            tC3_DropMgr_JXYRG_NX = mgr;
            break;
        }
    if (engine::Button* b = button.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClickFood(); }));
}

void TC3_Drop_JXYRG_NX::Home() {
    GetNode()->SetActive(false);
    // Local zero is where the next fall starts, since the manager activates the piece without
    // placing it.
    GetNode()->SetLocalPosition({0, 0, 0});
}

void TC3_Drop_JXYRG_NX::OnFixedUpdate() {
    Drop(engine::Time::FixedDeltaTime());
}

void TC3_Drop_JXYRG_NX::Drop(float dt) {
    TC3_DropMgr_JXYRG_NX* mgr = tC3_DropMgr_JXYRG_NX.Get();
    TC_Game3_JXYRG_NX* panel = mgr ? mgr->Panel() : nullptr;
    if (!panel || !panel->continueGame) return;
    engine::Node* node = GetNode();
    engine::Vec3 p = node->LocalPosition();
    if (p.y > kBottom) {
        // speed is in local units per second: 300 with a step of 0.02 s lowers the piece by 6.
        node->SetLocalPosition({p.x, p.y - speed * dt, p.z});
    } else {
        Home();
        return;
    }
    engine::Node* skewer = panel->qianzi.Get();
    if (!skewer || !isOnlyOne) return;
    const float y = node->LocalPosition().y;
    // The sideways distance uses world positions, since skewer and piece may have different
    // parents; the height band is tested on the piece's local y.
    if (std::fabs(skewer->Position().x - node->Position().x) >= kUnder || !InBand(y)) return;
    // Cleared before the catch is reported, so one fall counts once; the manager sets it again at
    // the next drop.
    isOnlyOne = false;
    Home();
    panel->Caught(foodType);
}

void TC3_Drop_JXYRG_NX::ClickFood() {
    TC3_DropMgr_JXYRG_NX* mgr = tC3_DropMgr_JXYRG_NX.Get();
    if (TC_Game3_JXYRG_NX* panel = mgr ? mgr->Panel() : nullptr) panel->MoveUnder(GetNode());
}

QV_COMPONENT(TC3_Drop_JXYRG_NX);
