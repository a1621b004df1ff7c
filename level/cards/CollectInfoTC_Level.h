#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "level/cards/ProductInfoCard.h"

// The level's special-product info card: the product's bar picture, name and
// scrollable description. Sends "tc_xq_n_level" with the absolute id on open.
//
// Template: <root> CollectInfoTC_Level with the product card's layout
// (ProductInfoCard); the mask's tap is bound to Z_CLoseWinowWhite, the close
// button to Z_BtnClick_CLoseWindow.
class CollectInfoTC_Level : public ProductInfoCard {
public:
    static void Describe(engine::Fields<CollectInfoTC_Level>& f);

    // `specialID` is the relative product id of the current city; `callBack`
    // runs when the card closes.
    void OpenWindow(int specialID, std::function<void()> callBack);

    engine::Handle<engine::Image> img_Sou_Normal;
    std::function<void()> callBack;

private:
    void OnClosed() override;
};
