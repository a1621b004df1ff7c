#pragma once

#include <memory>
#include <vector>

#include "economy/OrderWindowItemData.h"
#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// The order board. For now it holds the draw of new orders for empty
// slots; the board itself (its cells, deliveries, refills and refreshes)
// comes later, and the operations other parts call only log until then.
class OrderWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<OrderWindow>& f) {
        f.Base<HallWindowBase>();
        f.Field("_singleMaxCount", &OrderWindow::_singleMaxCount);
        f.Field("_pariseProbability", &OrderWindow::_pariseProbability);
    }

    // More order slots granted from outside the board.
    void AddOrderCountOutSide(int addCount);
    void FlashAllOrdes_Public();

    // A batch of draws starts from the kinds on the board.
    void StartBuildList();
    void ResetBuildList();
    // A new order for an empty slot, avoiding the kinds in `removeids`
    // (may be null); null when nothing could be drawn.
    std::shared_ptr<OrderWindowItemData> BuilDOneOrder(const std::vector<int>& nowIDs,
                                                       const std::vector<int>* removeids);
    // A kind id, or -1; `level` gets the city-level roll (0 next, 1 current,
    // 2 previous; -1 before the roll).
    int GetOneOrderID(int& level, const std::vector<int>& nowIDs,
                      const std::vector<int>* removeIDs);
    // A uniform pick from one level's single (0) or mixed (1) kinds; -1 for
    // another type or when every kind is excluded.
    void RandomID(int level, int& orderId, const std::vector<int>* removeIDs, int ordertype);
    // Level `level`'s orders among `nowIDs` reach their share `probility` of
    // the board; the second counts only orders of type `type`.
    bool GetNextLevleOrderCountIsFull(int level, float probility,
                                      const std::vector<int>& nowIDs) const;
    bool GetLevelOrderTypeCountIsFull(int levle, int type, float probility,
                                      const std::vector<int>& nowIDs) const;
    // Occurrences of the kind among the board and the batch.
    int GetOrderCountForID(int orderID) const;
    int GetHeadId() const;

    int _maxOrderCount = 50;
    int _singleMaxCount = 2;  // most orders of one kind at once; at least 1
    float _pariseProbability = 0;
    std::vector<int> _buildTempList;
    std::vector<float> _pronility;
    std::vector<float> _pronility_curCityChoose;
};
