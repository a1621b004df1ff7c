/*
 * Spreads the drawn quantities of one product over its hiding places. The calls build on each
 * other: Init stamps the places and empties the list, AddSpecialCountList fills it,
 * ShowCollectItem places it, and DeaufltShow steps in for a group that drew nothing. isFlash
 * carries that last decision from one call to the next.
 */
#include "level/bar/CollectItemGroup.h"

#include <numeric>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void CollectItemGroup::Describe(engine::Fields<CollectItemGroup>& f) {
    f.Field("itemGroups", &CollectItemGroup::itemGroups);
    f.Field("groupType", &CollectItemGroup::groupType);
}

namespace {
constexpr int kDefaultShowCount = 3;  // quantity of a product shown without a draw
}

void CollectItemGroup::Init(bool isShow, int typeID) {
    if (typeID != -1) groupType = static_cast<ItemGroupType>(typeID);
    for (const auto& h : itemGroups) {
        CollectElement* place = h.Get();
        if (!place) continue;
        if (isShow)
            PXUtils::Show(place->GetNode());
        else
            PXUtils::Hide(place->GetNode());
        if (typeID != -1) {
            place->collectItemSpecialID = typeID;
            PXUtils::SetLocalPositionZ(place->GetNode(), -3.0f);
        }
    }
    specialCountList.clear();
}

void CollectItemGroup::AddSpecialCountList(int id) {
    specialCountList.push_back(id);
}

void CollectItemGroup::ShowCollectItem() {
    if (specialCountList.empty()) return;
    isFlash = true;
    std::vector<int> places(itemGroups.size());
    // randomList holds indexes into itemGroups, and its entry i belongs to quantity i. With
    // quantities {2, 5} and drawn places {3, 0}, place 3 gives 2 and place 0 gives 5.
    std::iota(places.begin(), places.end(), 0);
    // More quantities than places: every place once, the rest dropped.
    randomList = PXUtils::GetRandomChilds(places, static_cast<int>(specialCountList.size()));
    for (size_t i = 0; i < randomList.size() && i < specialCountList.size(); ++i) {
        CollectElement* place = itemGroups[static_cast<size_t>(randomList[i])].Get();
        if (!place) {
            engine::Log::Error(GetNode()->Name() + ": 藏匿点 " + std::to_string(randomList[i]) +
                               " 不存在");
            continue;
        }
        place->SetCollectItemShow(specialCountList[i]);
    }
}

void CollectItemGroup::DeaufltShow() {
    // isFlash is set as soon as ShowCollectItem has a quantity to place, so a group with a draw
    // never gets the default item on top.
    if (isFlash || itemGroups.empty()) return;
    if (CollectElement* first = itemGroups.front().Get())
        first->SetCollectItemShow(kDefaultShowCount);
    else
        engine::Log::Error(GetNode()->Name() + ": 第一个藏匿点不存在");
}

QV_COMPONENT(CollectItemGroup);
