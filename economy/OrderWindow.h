#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The order board, least form: title, mask and back. The operations other
// parts call only log until the board itself comes.
class OrderWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<OrderWindow>& f) { f.Base<HallWindowBase>(); }

    // More order slots granted from outside the board.
    void AddOrderCountOutSide(int addCount);
    void FlashAllOrdes_Public();
};
