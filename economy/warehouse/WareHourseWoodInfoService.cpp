/*
 * Fills and empties the info panel. ShowInfo records the cell and window along with the text and
 * picture, and ClearInfo drops them again. The recorded cell is what the window later hands to the
 * sell window.
 */
#include "economy/warehouse/WareHourseWoodInfoService.h"

#include "economy/warehouse/WareHourseWindow.h"
#include "economy/warehouse/WareWoodModule.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/SrpiteLoadAsyncExtension.h"

void WareHourseWoodInfoService::Describe(engine::Fields<WareHourseWoodInfoService>& f) {
    using F = WareHourseWoodInfoService;
    f.Field("_woodImg", &F::_woodImg);
    f.Field("_woodInfo", &F::_woodInfo);
    f.Field("_deleteButton", &F::_deleteButton);
}

void WareHourseWoodInfoService::ShowInfo(WareWoodModule* module, WareHourseWindow* window,
                                         const std::string& text, const std::string& font) {
    _temmodule = module;
    _hourseWindow = window;
    if (engine::Text* t = _woodInfo.Get()) {
        t->SetText(text);
        // An empty font name leaves the current font in place.
        if (!font.empty()) t->SetFontName(font);
    }
    if (engine::Image* img = _woodImg.Get()) {
        img->GetNode()->SetActive(true);
        if (module) SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, module->_woodID);
    }
}

void WareHourseWoodInfoService::ClearInfo() {
    _temmodule = nullptr;
    _hourseWindow = nullptr;
    if (engine::Text* t = _woodInfo.Get()) t->SetText("");
    // Hides the picture's node without touching its sprite; ShowInfo has to switch the node on
    // again.
    if (engine::Image* img = _woodImg.Get()) img->GetNode()->SetActive(false);
}

QV_COMPONENT(WareHourseWoodInfoService);
