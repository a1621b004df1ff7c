#pragma once

#include <tuple>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/LevelTypes.h"

// The settlement window at the end of a level. Least form for now: it
// reports a city whose souvenirs are all taken, keeps the entries, shows
// itself, and its take button (once) returns to the hall. The result tiles
// and the warehouse receipt come with the full window.
//
// Template: <root> SettlementResultTC; children "obj_Show" (panel, with a
// Button bound to Z_BtnClick_Get) and "obj_ZheZhao" (mask).
class SettlementResultTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SettlementResultTC>& f) {
        f.Field("obj_Show", &SettlementResultTC::obj_Show);
        f.Field("obj_ZheZhao", &SettlementResultTC::obj_ZheZhao);
    }

    void OnCreate() override;

    // Both lists hold one element per settled slot, in slot order.
    void OpenSucWindow(std::vector<SettlementEntry> entries, std::vector<bool> isNew);
    void Z_BtnClick_Get();
    bool IsOpen() const;

    engine::Handle<engine::Node> obj_Show;
    engine::Handle<engine::Node> obj_ZheZhao;
    std::vector<SettlementEntry> resultList;
    std::vector<bool> newList;
    bool isEnd = false;
};
