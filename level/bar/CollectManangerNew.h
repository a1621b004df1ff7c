#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/bar/CollectItemGroup.h"

// Places a visit's hidden items: draws how many and which products from the
// city's configuration row, shows them at random hiding places, and shows
// every product that was not drawn once at its first place. Nothing of it is
// saved; every visit draws anew.
class CollectManangerNew : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CollectManangerNew>& f);

    // `name` is the active scene's name, the key of its configuration row.
    void InitLevelData(std::string_view name);
    // Null, after an error line, for an id outside collectSprite.
    engine::SpritePtr BaseIdGetCollectSprite(int id) const;

    std::vector<engine::Handle<CollectItemGroup>> groups;  // index = relative product id
    int nowRandSpecialCount = 0;
    std::vector<engine::SpritePtr> collectSprite;  // bar picture by relative product id
    float collectScaleShowValue = 1.2f;
    float collectScaleMaxValue = 1.55f;
    float collectScaleMinValue = 1.2f;
    std::vector<int> collectResult;  // drawn configuration rows, sorted
};
