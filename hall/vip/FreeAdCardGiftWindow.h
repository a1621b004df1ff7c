#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

// Explains a VIP's free-ad cards: the ads still needed for the next cards,
// the cards owned and how many ads earn how many cards.
class FreeAdCardGiftWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<FreeAdCardGiftWindow>& f);

    // Runs on every opening.
    void InitWindow() override;

    engine::Handle<engine::Image> img_Progress;
    engine::Handle<engine::Text> txt_RemainAds;
    engine::Handle<engine::Text> txt_CardCount;
    engine::Handle<engine::Text> txt_Tips;
};
