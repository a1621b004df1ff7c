/*
 * Lays out the city tiles in the scroll content and scrolls to a chosen city. ChooseScrollViewInit
 * finds the save, listens to the scroll view, places the tiles and then moves to the city last
 * entered. Later calls to PositionFingerCity or FlashScrollViewVlaue reuse the same Positioning
 * step, so they need the save pointer set by that first call. Every scroll change also decides
 * whether the clouds part or close.
 */
#include "hall/map/ChooseLevelSvrollViewHelper.h"

#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiTweens.h"
#include "hall/map/ChooseLevelsService.h"
#include "hall/room/HallCanvasSize.h"

void ChooseLevelSvrollViewHelper::Describe(engine::Fields<ChooseLevelSvrollViewHelper>& f) {
    using F = ChooseLevelSvrollViewHelper;
    f.Field("_ScrollRect", &F::_ScrollRect);
    f.Field("_spadding", &F::_spadding);
    f.Field("_levelModuleheight", &F::_levelModuleheight);
    f.Field("_startSpadding", &F::_startSpadding);
    f.Field("_cloudAni", &F::_cloudAni);
    f.Field("_Choose", &F::_Choose);
}

namespace {

constexpr float kScrollSeconds = 0.6f;
// The part of the map, from its top, where the clouds stand open.
constexpr float kCloudsFrom = 0.85f;

}  // namespace

engine::UiRect* ChooseLevelSvrollViewHelper::Content() const {
    engine::ScrollView* view = _ScrollRect.Get();
    return view ? view->Content() : nullptr;
}

void ChooseLevelSvrollViewHelper::ChooseScrollViewInit(int showCityCount) {
    (void)showCityCount;
    if (!_HallData)
        if (DataManager* data = DataManager::Instance())
            _HallData = &data->localSaveStruct.HallDataAsset;
    // The flag keeps a repeated init from adding a second listener. It is set only once a view was
    // found, so a later call can still attach.
    if (!listening_)
        if (engine::ScrollView* view = _ScrollRect.Get()) {
            view->ValueChanged().Add(
                engine::Guard(this, [this](engine::Vec2 v) { FlashScrollView(v); }));
            listening_ = true;
        }
    // Layout must come first, because Positioning reads the tile's local position that Init sets.
    Init();
    Positioning(_HallData ? _HallData->curEnterCityID : -1);
}

void ChooseLevelSvrollViewHelper::Init() {
    engine::UiRect* content = Content();
    if (!content) {
        engine::Log::Error("ChooseLevelSvrollViewHelper: 没有滚动内容");
        return;
    }
    engine::Node* node = content->GetNode();
    // With _startSpadding 100, _spadding 20 and _levelModuleheight 300 the pitch is 320: three
    // children sit at 100, 420 and 740, and the content is 100 + 3 * 320 = 1060 high.
    const int pitch = _spadding + _levelModuleheight;
    content->SetSizeDelta({0, static_cast<float>(_startSpadding + node->ChildCount() * pitch)});
    for (int i = 0; i < node->ChildCount(); ++i)
        node->GetChild(i)->SetLocalPosition({0, static_cast<float>(_startSpadding + i * pitch), 0});
    if (ItemAni* clouds = _cloudAni.Get()) clouds->Bron();
}

void ChooseLevelSvrollViewHelper::Positioning(int curcityID) {
    // -1 stands for no city and is passed over quietly, while other ids without a tile are logged.
    if (curcityID == -1) return;
    engine::UiRect* content = Content();
    ChooseLevelsService* map = _Choose.Get();
    if (!content || !map) return;
    const auto& tiles = map->GetLevelMoudleServices();
    if (curcityID < 0 || static_cast<size_t>(curcityID) >= tiles.size() || !tiles[curcityID]) {
        engine::Log::Error("ChooseLevelSvrollViewHelper: 没有城市 " + std::to_string(curcityID) +
                           " 的模块");
        return;
    }
    engine::Vec2 target{0, 0};
    if (curcityID != 0) {
        const float h = HallCanvasSize::GetCavasSize().y;
        const float y = tiles[curcityID]->GetNode()->LocalPosition().y;
        // With a canvas height of 1920, a tile at y 1500 and a module height of 300, this gives
        // -|960 - 1500| - 150 = -690. City 0 skips the sum and keeps target 0.
        target.y = -std::fabs(h * 0.5f - y) - static_cast<float>(_levelModuleheight / 2);
    }
    // Two scrolls at once would both move the content, so the earlier one is stopped first.
    scroll_.Kill();
    scroll_ = engine::tween::AnchoredTo(content, target, kScrollSeconds).SetTarget(this);
}

void ChooseLevelSvrollViewHelper::PositionFingerCity(int cityID) {
    // Cities past the save's current one are refused; before ChooseScrollViewInit has found the
    // save, every id is.
    if (_HallData && cityID >= 0 && cityID <= _HallData->GetCurOrderLevelID()) {
        Positioning(cityID);
        return;
    }
    engine::Log::Error("定位城市ID--->" + std::to_string(cityID) + " 有误!");
}

void ChooseLevelSvrollViewHelper::FlashContentSize() {
    if (ChooseLevelsService* choose = _Choose.Get()) choose->FlashCityUnlockButton();
}

void ChooseLevelSvrollViewHelper::FlashScrollViewVlaue() {
    if (_HallData) Positioning(_HallData->GetCurOrderLevelID());
}

void ChooseLevelSvrollViewHelper::FlashScrollView(engine::Vec2 value) {
    ItemAni* clouds = _cloudAni.Get();
    if (!clouds) return;
    // This runs on every scroll change, and the cloud animation ignores requests that do not fit
    // its state. A value above 1, past the top, closes the clouds just as one below 0.85 does.
    if (value.y >= kCloudsFrom && value.y <= 1)
        clouds->PlayShow(nullptr);
    else
        clouds->PlayBack(nullptr);
}

QV_COMPONENT(ChooseLevelSvrollViewHelper);
