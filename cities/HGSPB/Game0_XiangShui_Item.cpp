/*
 * Keeps a piece's type together with the picture that shows it.
 */
#include "cities/HGSPB/Game0_XiangShui_Item.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

void Game0_XiangShui_Item::Describe(engine::Fields<Game0_XiangShui_Item>& f) {
    f.Field("sprites", &Game0_XiangShui_Item::sprites);
    f.Field("type", &Game0_XiangShui_Item::type);
}

void Game0_XiangShui_Item::SetPicType(int value) {
    // Stored before the range check, so PicType reports the new type even if its picture is
    // missing. With four sprites, 3 shows the last one and 4 is logged.
    type = value;
    if (value < 0 || value >= static_cast<int>(sprites.size())) {
        engine::Log::Error("Game0_XiangShui_Item: 没有类型" + std::to_string(value) + "的图片 " +
                           GetNode()->Name());
        return;
    }
    if (engine::Image* img = GetNode()->GetComponent<engine::Image>())
        img->SetSprite(sprites[value]);
}

QV_COMPONENT(Game0_XiangShui_Item);
