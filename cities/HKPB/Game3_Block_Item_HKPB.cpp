/*
 * Keeps the list of patterns now drawing a block and, after each change, redraws the block from
 * that list.
 */
#include "cities/HKPB/Game3_Block_Item_HKPB.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

void Game3_Block_Item_HKPB::Describe(engine::Fields<Game3_Block_Item_HKPB>& f) {
    f.Field("sps", &Game3_Block_Item_HKPB::sps);
}

void Game3_Block_Item_HKPB::ControlShow(bool isShow, int type) {
    if (isShow) {
        types.push_back(type);
    } else if (auto it = std::find(types.begin(), types.end(), type); it != types.end()) {
        // Removes one entry only, so a pattern added twice must be stopped twice.
        types.erase(it);
    }
    Redraw();
}

void Game3_Block_Item_HKPB::ClearState() {
    types.clear();
    GetNode()->SetActive(false);
}

void Game3_Block_Item_HKPB::Redraw() {
    engine::Node* n = GetNode();
    if (types.empty()) {
        n->SetActive(false);
        return;
    }
    if (!n->ActiveSelf()) n->SetActive(true);
    // With types {0, 3} the picture is sps[4]; once pattern 0 stops, {3} gives sps[3].
    const size_t sprite = types.size() == 1 ? static_cast<size_t>(types[0]) : kMixedSprite;
    if (engine::Image* img = n->GetComponent<engine::Image>(); img && sprite < sps.size())
        img->SetSprite(sps[sprite]);
}

QV_COMPONENT(Game3_Block_Item_HKPB);
