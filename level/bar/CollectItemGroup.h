#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/bar/CollectElement.h"

// The product a hiding-place group stands for (its relative product id).
enum class ItemGroupType : int {
    Zero = 0,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
};

// The hiding places of one special product, in authored order.
class CollectItemGroup : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CollectItemGroup>& f);

    // Every place shown or hidden; with a typeID other than -1 the group and
    // its places are stamped with that product. The quantity list is cleared.
    void Init(bool isShow, int typeID);
    void AddSpecialCountList(int id);
    // The drawn quantities at distinct random places.
    void ShowCollectItem();
    // A group that got nothing shows its first place with quantity 3.
    void DeaufltShow();

    std::vector<engine::Handle<CollectElement>> itemGroups;
    ItemGroupType groupType = ItemGroupType::Zero;
    bool isFlash = false;
    std::vector<int> specialCountList;
    std::vector<int> randomList;
};
