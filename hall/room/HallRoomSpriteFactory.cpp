/*
 * Looks sprites up by name, number or index. The name and number lookups go through Atlas, which
 * fills an atlas pointer from its content key on first need, so a lookup can cause a load. The
 * index lookup reads a plain list and touches no atlas.
 */
#include "hall/room/HallRoomSpriteFactory.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/render/AtlasRegistry.h"

void HallRoomSpriteFactory::Describe(engine::Fields<HallRoomSpriteFactory>& f) {
    using F = HallRoomSpriteFactory;
    f.Field("_orderHeadAltas", &F::_orderHeadAltas);
    f.Field("_TheaterAtlas", &F::_TheaterAtlas);
    f.Field("_cityBigSprites", &F::_cityBigSprites);
    f.Field("_orderHeadExtension", &F::_orderHeadExtension);
}

// Takes the pointer by reference so that a loaded atlas stays in the member. An atlas already set
// wins over the key; an empty or unregistered key stores nothing, so the next call tries again.
const engine::SpriteAtlas* HallRoomSpriteFactory::Atlas(engine::SpriteAtlasPtr& atlas,
                                                        const std::string& key) {
    if (!atlas && !key.empty() && engine::AtlasRegistry::Get().Has(key))
        atlas = engine::AtlasRegistry::Get().Load(key);
    return atlas.get();
}

engine::SpritePtr HallRoomSpriteFactory::GetTheaterSprite(std::string_view name) {
    const engine::SpriteAtlas* atlas = Atlas(theaterAtlas, _TheaterAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

int HallRoomSpriteFactory::GetOrderHeadSpritesCount() {
    const engine::SpriteAtlas* atlas = Atlas(orderHeadAtlas, _orderHeadAltas);
    return atlas ? atlas->SpriteCount() : 0;
}

engine::SpritePtr HallRoomSpriteFactory::GetOrderHeadSprite(int value) {
    std::string name = _orderHeadExtension;
    // With the default pattern, 7 gives "7_order". A pattern without {0} gives one name for every
    // value.
    const size_t at = name.find("{0}");
    if (at != std::string::npos) name.replace(at, 3, std::to_string(value));
    if (auto it = _dic_AllSprites.find(name); it != _dic_AllSprites.end()) return it->second;
    const engine::SpriteAtlas* atlas = Atlas(orderHeadAtlas, _orderHeadAltas);
    engine::SpritePtr sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (sprite) _dic_AllSprites.emplace(std::move(name), sprite);
    return sprite;
}

engine::SpritePtr HallRoomSpriteFactory::GetCityBg(int bgid) const {
    if (_cityBigSprites.empty()) return nullptr;
    // With three pictures, 2 gives the last one, while 3 and -1 both fall through to the first.
    if (bgid >= 0 && bgid < static_cast<int>(_cityBigSprites.size())) return _cityBigSprites[bgid];
    return _cityBigSprites.front();
}

void HallRoomSpriteFactory::GetCount() {
    engine::Log::Info("Call-->");
}

QV_COMPONENT(HallRoomSpriteFactory);
