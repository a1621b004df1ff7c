/*
 * Sizes the page list to the goods held and fills it. InitHelper stores the window and data, then
 * either starts BuildPages for the missing pages or goes straight to ShowPages. A finished build
 * also ends in ShowPages, which hides surplus pages, refills the needed ones and clicks the first
 * cell. Built pages stay in _tempPageSerivces, so its size tells BuildPages where to go on.
 */
#include "economy/warehouse/WareHoursePagesHelper.h"

#include <string>

#include "data/WareHourseDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "economy/warehouse/WareHoursePageSerivce.h"
#include "economy/warehouse/WareHourseWindow.h"
#include "economy/warehouse/WareWoodModule.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

void WareHoursePagesHelper::Describe(engine::Fields<WareHoursePagesHelper>& f) {
    using F = WareHoursePagesHelper;
    f.Field("_pageObj", &F::_pageObj);
    f.Field("pageMaxCount", &F::pageMaxCount);
    f.Field("_scrollbar", &F::_scrollbar).OrFindBelow();
    f.Field("_contentRec", &F::_contentRec);
}

namespace {

constexpr float kPageHeight = 730;

}  // namespace

int WareHoursePagesHelper::NeededPages() const {
    const int goods =
        _wareHourseDataAsset ? static_cast<int>(_wareHourseDataAsset->curObtainWoodsID.size()) : 0;
    if (goods == 0 || pageMaxCount < 1) return 1;
    // Rounds up: with 12 per page, 24 goods give 35 / 12 = 2 pages and 25 give 36 / 12 = 3.
    return (goods + pageMaxCount - 1) / pageMaxCount;
}

void WareHoursePagesHelper::InitHelper(WareHourseWindow* window, WareHourseDataAsset* data) {
    _wareHourseWindow = window;
    _wareHourseDataAsset = data;
    const int pages = NeededPages();
    // A build left over from an earlier call must stop first, or two routines would append to the
    // same list.
    StopRoutine(building_);
    if (static_cast<int>(_tempPageSerivces.size()) < pages)
        building_ = StartRoutine(BuildPages(pages));
    else
        ShowPages(pages);
}

engine::Routine WareHoursePagesHelper::BuildPages(int pages) {
    engine::Node* templ = _pageObj.Get();
    engine::UiRect* content = _contentRec.Get();
    if (!templ || !content) {
        engine::Log::Error("WareHoursePagesHelper: 没有页面模板或滚动内容");
        co_return;
    }
    const float width = EconomyHall::CanvasSize().x;
    for (int i = static_cast<int>(_tempPageSerivces.size()); i < pages; ++i) {
        engine::Node* node = engine::SceneFile::Clone(templ, content->GetNode());
        node->SetName("Page_" + std::to_string(i));
        node->SetActive(true);
        if (auto* rect = node->GetComponent<engine::UiRect>())
            rect->SetSizeDelta({width, kPageHeight});
        auto* page = node->GetComponent<WareHoursePageSerivce>();
        if (!page) {
            engine::Log::Error("WareHoursePagesHelper: 页面模板没有 WareHoursePageSerivce");
            co_return;
        }
        page->InitPage(i, _wareHourseWindow.Get(), _wareHourseDataAsset, pageMaxCount);
        // Added before the wait below, so a build stopped at that wait leaves its finished page in
        // the list and the next build continues after it.
        _tempPageSerivces.push_back(page);
        co_await engine::WaitEndOfFrame{};
    }
    co_await engine::WaitFrame{};
    ShowPages(pages);
}

void WareHoursePagesHelper::ShowPages(int pages) {
    for (size_t i = 0; i < _tempPageSerivces.size(); ++i) {
        WareHoursePageSerivce* page = _tempPageSerivces[i].Get();
        if (!page) continue;
        const bool shown = static_cast<int>(i) < pages || i == 0;
        page->GetNode()->SetActive(shown);
        if (!shown) continue;
        page->InitPage(static_cast<int>(i), _wareHourseWindow.Get(), _wareHourseDataAsset,
                       pageMaxCount);
        page->FlashPage();
    }
    // Selects without the click sound. If the store is empty the cell's id is -1 and Btn_Click
    // returns at once.
    if (!_tempPageSerivces.empty())
        if (WareHoursePageSerivce* first = _tempPageSerivces.front().Get())
            if (WareWoodModule* cell = first->FirstModule()) cell->Btn_Click(false);
}

QV_COMPONENT(WareHoursePagesHelper);
