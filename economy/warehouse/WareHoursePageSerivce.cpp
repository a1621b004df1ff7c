/*
 * Shows one page's slice of the store in a fixed row of cells. InitPage only records the page
 * number, owner window, data and page size; FlashPage does the drawing, so it has to follow
 * InitPage and be called again when the store changes.
 */
#include "economy/warehouse/WareHoursePageSerivce.h"

#include "data/WareHourseDataAsset.h"
#include "economy/warehouse/WareHourseWindow.h"
#include "economy/warehouse/WareWoodModule.h"
#include "engine/content/ComponentTypes.h"

void WareHoursePageSerivce::Describe(engine::Fields<WareHoursePageSerivce>& f) {
    f.Field("_WareWoodModules", &WareHoursePageSerivce::_WareWoodModules);
}

void WareHoursePageSerivce::InitPage(int pageID, WareHourseWindow* window,
                                     WareHourseDataAsset* data, int pageCount) {
    _pageID = pageID;
    _hourseWindow = window;
    _wareHourseData = data;
    _pageCount = pageCount;
}

void WareHoursePageSerivce::FlashPage() {
    // Clearing all cells first leaves those past the last good empty instead of showing old
    // contents.
    for (auto& cell : _WareWoodModules)
        if (WareWoodModule* m = cell.Get()) m->ResetModule(_hourseWindow.Get());
    if (!_wareHourseData) return;
    const auto& ids = _wareHourseData->curObtainWoodsID;
    const auto& counts = _wareHourseData->curObtainWoodsCount;
    // Page ids count from 0. Page 2 with 12 cells starts at 24; with 30 goods, cells 0 to 5 take
    // 24 to 29 and the loop stops at 30.
    const size_t first = static_cast<size_t>(_pageID) * static_cast<size_t>(_pageCount);
    for (size_t k = 0; k < _WareWoodModules.size() && k < static_cast<size_t>(_pageCount); ++k) {
        const size_t at = first + k;
        // Ids and counts are parallel lists, so a position is used only if both have it.
        if (at >= ids.size() || at >= counts.size()) break;
        if (WareWoodModule* m = _WareWoodModules[k].Get()) m->SetWood(ids[at], counts[at]);
    }
}

// Null when the page has no cells or the first handle is unset.
WareWoodModule* WareHoursePageSerivce::FirstModule() const {
    return _WareWoodModules.empty() ? nullptr : _WareWoodModules.front().Get();
}

QV_COMPONENT(WareHoursePageSerivce);
