#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One result tile of the settlement window: a settled product or souvenir.
//
// Children: "bgAchieve" (background), "img_Source" (picture) with
// "img_Source/img_New" (the "new" badge), "img_Source/txt_Count" and
// "img_Source/txt_GoldInfo".
class SettlementResultItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SettlementResultItem>& f);

    // Dynamic text before the gold amount of a souvenir tile.
    static constexpr int kGoldTextID = 20050;

    // count -1 hides the count; goldCount 0 hides the gold line; isNull
    // blanks the tile (picture and background hidden).
    void InitItem(engine::SpritePtr picture, bool isNew, int count, bool isNull, int goldCount);

    engine::Handle<engine::Node> obj_Achieve;
    engine::Handle<engine::Image> img_Res;
    engine::Handle<engine::Node> obj_New;
    engine::Handle<engine::Text> txt_Count;
    engine::Handle<engine::Text> txt_GoldCount;
};
