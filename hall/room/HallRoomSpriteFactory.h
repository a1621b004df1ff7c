#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/MonoSingleton.h"

// The pictures several hall lists share: customer heads (order and
// delegation boards), theater places and big city pictures.
class HallRoomSpriteFactory : public MonoSingleton<HallRoomSpriteFactory> {
public:
    // The atlases are named by their content keys.
    static void Describe(engine::Fields<HallRoomSpriteFactory>& f);

    // None when the theater atlas lacks the name.
    engine::SpritePtr GetTheaterSprite(std::string_view name);
    int GetOrderHeadSpritesCount();
    // The head "{value}_order", cached once found; none when missing.
    engine::SpritePtr GetOrderHeadSprite(int value);
    // The city's big picture; an id past the list gives the first one, an
    // empty list none.
    engine::SpritePtr GetCityBg(int bgid) const;
    void GetCount();

    std::string _orderHeadAltas;
    std::string _TheaterAtlas;
    std::vector<engine::SpritePtr> _cityBigSprites;
    std::map<std::string, engine::SpritePtr, std::less<>> _dic_AllSprites;
    std::string _orderHeadExtension = "{0}_order";

    // The atlases in use; found by key on first need, or set by the owner.
    engine::SpriteAtlasPtr orderHeadAtlas;
    engine::SpriteAtlasPtr theaterAtlas;

private:
    static const engine::SpriteAtlas* Atlas(engine::SpriteAtlasPtr& atlas, const std::string& key);
};
