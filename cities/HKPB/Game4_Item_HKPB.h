#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class TC_Game4_LongJiao_HKPB;

// One cell of the path grid (six wide, seven high): its colour (0 free,
// 1 to 5), whether it is an end point, its four neighbours (-1 where the
// grid ends; the left and right borders do not wrap) and its light (child 0).
class Game4_Item_HKPB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game4_Item_HKPB>& f);

    static constexpr int kColumns = 6;
    static constexpr int kCells = 42;

    // The cell's button reports its taps to the panel.
    void OnCreate() override;
    // Stores the panel, the starting colour and the index; no redraw.
    void Init(TC_Game4_LongJiao_HKPB* comp, int type, int idx);
    void UpdateView();
    void SetItemType(int type);
    void ShowLight(bool isShow);
    // A drawn cell freed; an end point keeps its colour, unlit and clear.
    void ClearState();

    engine::Handle<TC_Game4_LongJiao_HKPB> game_comp;
    int _idx = 0;
    int item_type = 0;
    bool isStartPoint = false;
    int top_idx = -1;
    int bottom_idx = -1;
    int left_idx = -1;
    int right_idx = -1;
    std::vector<engine::SpritePtr> btn_sps;

private:
    void SetLook(bool opaque);
};
