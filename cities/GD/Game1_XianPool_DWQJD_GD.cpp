/*
 * Lends out line segments and takes them back for reuse: GetXian takes from the front of a queue
 * and clones the template once the queue is empty, while InPool hides a segment and adds it at the
 * back.
 */
#include "cities/GD/Game1_XianPool_DWQJD_GD.h"

#include "cities/GD/Game1_Xian_DWQJD_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

void Game1_XianPool_DWQJD_GD::Describe(engine::Fields<Game1_XianPool_DWQJD_GD>& f) {
    f.Field("xian", &Game1_XianPool_DWQJD_GD::xian);
    f.Field("trans_XianParent", &Game1_XianPool_DWQJD_GD::trans_XianParent);
}

Game1_Xian_DWQJD_GD* Game1_XianPool_DWQJD_GD::GetXian() {
    while (!xians.empty()) {
        Game1_Xian_DWQJD_GD* free = xians.front().Get();
        xians.pop_front();
        // Handles whose segment is gone are dropped on the way. A reused segment is still
        // inactive, as InPool left it.
        if (free) return free;
    }
    Game1_Xian_DWQJD_GD* model = xian.Get();
    if (!model) {
        engine::Log::Error("Game1_XianPool_DWQJD_GD: 没有设置线段模板");
        return nullptr;
    }
    engine::Node* parent = trans_XianParent.Get();
    engine::Node* copy =
        engine::SceneFile::Clone(model->GetNode(), parent ? parent : model->GetNode()->Parent());
    return copy ? copy->GetComponent<Game1_Xian_DWQJD_GD>() : nullptr;
}

void Game1_XianPool_DWQJD_GD::InPool(Game1_Xian_DWQJD_GD* seg) {
    if (!seg) return;
    seg->GetNode()->SetActive(false);
    // Duplicates are not checked: a segment returned twice would be lent out twice.
    xians.emplace_back(seg);
}

QV_COMPONENT(Game1_XianPool_DWQJD_GD);
