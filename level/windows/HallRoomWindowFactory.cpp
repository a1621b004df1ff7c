/*
 * Makes the hall's windows on demand and keeps one of each. A getter first looks at its cached
 * handle; when that is empty, Create spawns the template, SetWindowLayer places it and the handle
 * is filled for the next request. The static tip calls go through the same getter, so the first
 * tip of a hall visit also creates the tip window.
 */
#include "level/windows/HallRoomWindowFactory.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/TemplateSpawn.h"

void HallRoomWindowFactory::Describe(engine::Fields<HallRoomWindowFactory>& f) {
    using F = HallRoomWindowFactory;
    f.Field("_windowLayers", &F::_windowLayers);
    f.Field("freecardGiftWindowObj", &F::freecardGiftWindowObj);
    f.Field("_settingWindowObj", &F::_settingWindowObj);
    f.Field("_orderWindowObj", &F::_orderWindowObj);
    f.Field("_recruitmentObj", &F::_recruitmentObj);
    f.Field("_wareHouseObj", &F::_wareHouseObj);
    f.Field("_purchasingObj", &F::_purchasingObj);
    f.Field("_tipsObj", &F::_tipsObj);
    f.Field("_tipsPopUpsObj", &F::_tipsPopUpsObj);
    f.Field("_levelChooseObj", &F::_levelChooseObj);
    f.Field("_getRewardObj", &F::_getRewardObj);
    f.Field("dailySignInObj_Vip", &F::dailySignInObj_Vip);
    f.Field("_delegationWindowObj", &F::_delegationWindowObj);
    f.Field("_newSystemTipsWindowObj", &F::_newSystemTipsWindowObj);
    f.Field("_newSystemTipsWindowObj_Theater", &F::_newSystemTipsWindowObj_Theater);
    f.Field("_obj_TaskWindow", &F::_obj_TaskWindow);
}

namespace {

// Finds the tip window for both ShowTips overloads. A missing factory and a window that can't be
// made or has the wrong type all end as null plus a warning holding `what`, so callers need only
// the null check.
TipsPopUpsWindow* HallTip(const std::string& what) {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    TipsPopUpsWindow* tip = factory ? factory->GetTipsPopUpsWindow() : nullptr;
    if (!tip) engine::Log::Warning("HallRoomWindowFactory: 没有提示窗口，未显示: " + what);
    return tip;
}

}  // namespace

void HallRoomWindowFactory::ShowTips(int textID) {
    if (TipsPopUpsWindow* tip = HallTip(std::to_string(textID))) tip->ShowTipsPopUpsWindow(textID);
}

void HallRoomWindowFactory::ShowTips(const std::string& text) {
    if (TipsPopUpsWindow* tip = HallTip(text)) tip->ShowTipsPopUpsWindow(text);
}

// The handle is set only after a successful spawn, so a failed one is tried again at the next
// request. A window of another type than the caller asked for stays cached: that getter returns
// null, yet a later call with a fitting type gets it.
HallWindowBase* HallRoomWindowFactory::Create(const std::string& pref,
                                              engine::Handle<HallWindowBase>& cached) {
    auto* window = SpawnTemplate<HallWindowBase>("HallRoomWindowFactory", pref, GetNode(), "窗口");
    if (!window) return nullptr;
    SetWindowLayer(window->GetNode()->GetComponent<engine::UiRect>(), window);
    cached = window;
    return window;
}

void HallRoomWindowFactory::SetWindowLayer(engine::UiRect* rect, HallWindowBase* window) {
    if (!window) return;
    engine::Node* node = window->GetNode();
    const auto layer = static_cast<size_t>(window->_layer);
    // The bound check covers bad layers as well: with three containers, layer 3 gives null here
    // and ends in the error branch.
    engine::UiRect* container = layer < _windowLayers.size() ? _windowLayers[layer].Get() : nullptr;
    if (container)
        node->SetParent(container->GetNode(), false);
    else
        engine::Log::Error("HallRoomWindowFactory: 没有窗口层 " + std::to_string(layer));
    if (rect) {
        // Anchors at opposite corners with zero offsets stretch the rect over its whole parent,
        // whatever size the template had.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetAnchoredPosition3D({0, 0, 0});
    }
    // Scale 1 is what HallWindowBase::IsShown tests, so a new window counts as shown before
    // OpenWindow has run.
    node->SetLocalScale({1, 1, 1});
}

QV_COMPONENT(HallRoomWindowFactory);
