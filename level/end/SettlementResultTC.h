#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/LevelTypes.h"
#include "level/end/SettlementResultItem.h"

// The settlement window at the end of a level: one tile per settled bar
// slot; its take button (once per opening) moves the products into the
// warehouse and goes back to the hall, or hands what did not fit to the
// overflow window.
//
// Template: <root> SettlementResultTC; children "obj_Show" (panel, with a
// Button bound to Z_BtnClick_Get) and "obj_ZheZhao" (mask). `itemList` is
// authored: at least as many tiles as the bar has slots.
class SettlementResultTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SettlementResultTC>& f);

    void OnCreate() override;

    // Both lists hold one element per settled slot, in slot order.
    void OpenSucWindow(std::vector<SettlementEntry> entries, std::vector<bool> isNew);
    // Also pressed by the new-player guide right after its early end.
    void Z_BtnClick_Get();
    bool IsOpen() const;

    engine::Handle<engine::Node> obj_Show;
    engine::Handle<engine::Node> obj_ZheZhao;
    std::vector<engine::Handle<SettlementResultItem>> itemList;
    std::vector<SettlementEntry> resultList;
    bool isEnd = false;  // the button was used since the window opened

    // The "new" flags of the current settlement, parallel to resultList.
    std::vector<bool> newList;
};
