#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

enum class OrderItemState : int { Post = 0, UnComplete = 1, Complete = 2, Other = 3 };

// The order board (save member "OrderDataAsset"): one entry per slot in the
// parallel lists ordersIDs and ordersHeadIDs, top of the board first.
class OrderDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<OrderDataAsset>& f);

    // The goods of that city which the orders on the board need and the saved
    // warehouse cannot cover yet: (absolute ids in order of first appearance,
    // units missing). Amounts of one good are summed over all orders first.
    std::pair<std::vector<int>, std::vector<int>> OrderNeedCityWoods(int _cityid) const;
    // How many orders on the board are of that kind.
    int GetOrderCountForID(int orderID) const;
    // The kind of every order whose kind stands more than once on the board,
    // in board order; the list is kept and refilled by the next call.
    const std::vector<int>& GetSameOrderIDs();
    bool IsHaveSameOrderID(int id) const { return GetOrderCountForID(id) > 0; }
    int OrdersCount() const { return static_cast<int>(ordersIDs.size()); }
    // Any order on the board lists the good, whatever the count. Without the
    // order table every good counts as needed, so nothing is sold off.
    bool GetOrderIsNeedThisItems(int itemid) const;

    std::vector<int> ordersIDs{1, 0, 2, 3, 4, 5, 4, 3, 2, 0};
    std::vector<int> ordersHeadIDs{0, 2, 3, 4, 1, 5, 6, 2, 1, 2};
    std::vector<OrderItemState> ordersStates;
    std::vector<int64_t> ordersTimeStamps;
    int64_t nextViewADTimeStamp = -1;
    int64_t incentiveGameTimeStamp = -1;
    int curGetGoodCount = 0;
    bool gameIsStart = false;
    int curAllOrderCount = 10;
    int curGetGoodFingerCount = 0;
    int getCurFingerCountLevle = -1;  // -1: no level reached
    bool firstDoubleGoldFree = true;
    std::vector<int> _sameOrderIDs;
};
