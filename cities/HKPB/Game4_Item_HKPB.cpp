/*
 * Holds one grid cell's state and look, and passes its taps to the panel. Init must run before
 * taps count, since the listener does nothing without game_comp. The colour in item_type drives
 * the picture, while the light is switched separately.
 */
#include "cities/HKPB/Game4_Item_HKPB.h"

#include "cities/HKPB/TC_Game4_LongJiao_HKPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Game4_Item_HKPB::Describe(engine::Fields<Game4_Item_HKPB>& f) {
    f.Field("btn_sps", &Game4_Item_HKPB::btn_sps);
}

void Game4_Item_HKPB::OnCreate() {
    if (auto* b = GetNode()->GetComponent<engine::Button>())
        b->ReplaceClickListeners(engine::Guard(this, [this] {
            // The colour is read at the tap, so the panel gets the current one, not the one given
            // to Init.
            if (TC_Game4_LongJiao_HKPB* game = game_comp.Get())
                game->ClickBlockOfIndex(item_type, _idx);
        }));
}

void Game4_Item_HKPB::Init(TC_Game4_LongJiao_HKPB* comp, int type, int idx) {
    game_comp = comp;
    item_type = type;
    _idx = idx;
    isStartPoint = type != 0;
    // Index 6 starts the second row: top 0, bottom 12, left -1, right 7.
    top_idx = idx - kColumns >= 0 ? idx - kColumns : -1;
    bottom_idx = idx + kColumns < kCells ? idx + kColumns : -1;
    left_idx = idx % kColumns == 0 ? -1 : idx - 1;
    right_idx = idx % kColumns == kColumns - 1 ? -1 : idx + 1;
}

void Game4_Item_HKPB::SetLook(bool opaque) {
    auto* img = GetNode()->GetComponent<engine::Image>();
    if (!img) return;
    img->SetColor({1, 1, 1, opaque ? 1.0f : 0.0f});
    // Colours count from 1 and pictures from 0: colour 1 uses btn_sps[0].
    if (opaque && item_type >= 1 && item_type <= static_cast<int>(btn_sps.size()))
        img->SetSprite(btn_sps[static_cast<size_t>(item_type - 1)]);
}

void Game4_Item_HKPB::UpdateView() {
    SetLook(item_type != 0);
}

void Game4_Item_HKPB::SetItemType(int type) {
    item_type = type;
    UpdateView();
}

void Game4_Item_HKPB::ShowLight(bool isShow) {
    engine::Node* n = GetNode();
    if (n->ChildCount() == 0) {
        engine::Log::Info("没有子节点");
        return;
    }
    n->GetChild(0)->SetActive(isShow);
    // Switching the light off also makes the cell's own picture transparent.
    if (!isShow) SetLook(false);
}

void Game4_Item_HKPB::ClearState() {
    if (!isStartPoint) item_type = 0;
    UpdateView();
    // Comes after UpdateView, which would otherwise make an end point opaque again.
    ShowLight(false);
}

QV_COMPONENT(Game4_Item_HKPB);
