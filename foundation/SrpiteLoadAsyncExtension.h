#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// Puts the icon of a souvenir, a task giver or a special product into a UI
// image, taken by name from the city's hall atlas "HallLevel_<code>". Only
// the image's override sprite changes; until the atlas has loaded the image
// keeps what it showed.
class SrpiteLoadAsyncExtension {
public:
    static constexpr const char* _staffExtension = "{0}_dgr_160";
    static constexpr const char* _orderHeadExtension = "{0}_order";
    static constexpr const char* _atlas_HallLevel_Specialty = "{0}_t_160";
    static constexpr const char* _atlas_HallLevel_Souvenir = "{0}_m_160";
    static constexpr const char* _atlas_HallLevel_TaskHead = "{0}_tx";
    static constexpr const char* _atlas_HallLevel_City = "HallLevel_";

    // Absolute souvenir ids: city = id / 15, sprite "{id % 15}_m_160".
    static void SetSouvenirSpriteAsync(engine::Image* img, int _itemID);
    // Absolute souvenir ids: city = id / 15, sprite "{id % 15}_tx".
    static void SetTaskHeadSpriteAsync(engine::Image* img, int _itemID);
    // Absolute special-product ids: city = id / 8, sprite "{id % 8}_t_160".
    static void SetSpecialtySpriteAsync(engine::Image* img, int _itemID);
    static void LoadSpriteAsync(engine::Image* img, std::string_view _assetName,
                                std::string_view _cityName);

    // Sprites taken from atlases so far, by atlas key + sprite name; a
    // missing sprite is kept as none. Per engine.
    static std::map<std::string, engine::SpritePtr, std::less<>>& _dic_AllSprites();

private:
    static void SetIconAsync(engine::Image* img, int itemID, int perCity, const char* pattern);
};
