#pragma once

#include <vector>

#include "economy/warehouse/WareWoodModule.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class WareHourseDataAsset;
class WareHourseWindow;

// One page of the warehouse: `_pageCount` cells showing the goods at
// positions _pageID × _pageCount onwards of the store's sorted lists.
class WareHoursePageSerivce : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WareHoursePageSerivce>& f);

    void InitPage(int pageID, WareHourseWindow* window, WareHourseDataAsset* data, int pageCount);
    // Resets every cell, then fills this page's share of the store.
    void FlashPage();
    WareWoodModule* FirstModule() const;

    int _pageID = 0;
    int _pageCount = 0;
    std::vector<engine::Handle<WareWoodModule>> _WareWoodModules;
    WareHourseDataAsset* _wareHourseData = nullptr;
    engine::Handle<WareHourseWindow> _hourseWindow;
};
