#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "foundation/MonoSingleton.h"
#include "level/windows/HallWindowBase.h"
#include "level/windows/NewSystemTipsWindow.h"
#include "level/windows/NewSystemTipsWindow_Theater.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "level/windows/TipsWindow.h"

// Creates each hall window the first time it is asked for, from its
// template (a content key), puts it into its layer's container and hands
// out the same window afterwards. Windows live as long as the hall scene;
// the next visit makes them anew.
//
// Windows whose classes belong to features beside the hall (the economy's,
// the daily tasks', the sign-in's) are asked for with their own type, as
// the tips manager's overlays are: GetOrderWindow<OrderWindow>(). Without a
// type the getter gives the window's base.
class HallRoomWindowFactory : public MonoSingleton<HallRoomWindowFactory> {
public:
    static constexpr int kLayerCount = 4;

    static void Describe(engine::Fields<HallRoomWindowFactory>& f);

    template <class T = HallWindowBase>
    T* GetFreeAdCardGiftWindow() {
        return Get<T>(freecardGiftWindowObj, freecardGiftWindow);
    }
    template <class T = HallWindowBase>
    T* GetSettingWindow() {
        return Get<T>(_settingWindowObj, _settingWindow);
    }
    template <class T = HallWindowBase>
    T* GetOrderWindow() {
        return Get<T>(_orderWindowObj, _orderWindow);
    }
    template <class T = HallWindowBase>
    T* GetRecruitmentWindow() {
        return Get<T>(_recruitmentObj, _recruitmentWindow);
    }
    template <class T = HallWindowBase>
    T* GetWareHourseWindow() {
        return Get<T>(_wareHouseObj, _wareHourseWindow);
    }
    template <class T = HallWindowBase>
    T* GetPurchasingWindow() {
        return Get<T>(_purchasingObj, _purchasingWindow);
    }
    TipsWindow* GetTipsWindow() { return Get<TipsWindow>(_tipsObj, _tipsWindow); }
    TipsPopUpsWindow* GetTipsPopUpsWindow() {
        return Get<TipsPopUpsWindow>(_tipsPopUpsObj, _tipsPopUpsWindowWindow);
    }
    // The hall's pop-up tip, by text id or with a text; without a hall (or
    // its tip) the text is logged instead.
    static void ShowTips(int textID);
    static void ShowTips(const std::string& text);
    template <class T = HallWindowBase>
    T* GetLevelChooseWindow() {
        return Get<T>(_levelChooseObj, _levelChooseWindow);
    }
    template <class T = HallWindowBase>
    T* GetRewardWindow() {
        return Get<T>(_getRewardObj, _getRewardWindow);
    }
    template <class T = HallWindowBase>
    T* GetDailySignInWindow_Vip() {
        return Get<T>(dailySignInObj_Vip, dailySignWindow_Vip);
    }
    template <class T = HallWindowBase>
    T* GetDelegationWindow() {
        return Get<T>(_delegationWindowObj, _delegationWindow);
    }
    NewSystemTipsWindow* GetNewSystemTipsWindow() {
        return Get<NewSystemTipsWindow>(_newSystemTipsWindowObj, _newSystemTipsWindow);
    }
    NewSystemTipsWindow_Theater* GetNewSystemTipsWindow_Theater() {
        return Get<NewSystemTipsWindow_Theater>(_newSystemTipsWindowObj_Theater,
                                                _newSystemTipsWindow_Theater);
    }
    template <class T = HallWindowBase>
    T* GetTaskWindow() {
        return Get<T>(_obj_TaskWindow, _taskWindowController);
    }

    // Puts the window into its layer's container, covering it, at full
    // scale. A missing container keeps it under the factory, after an error.
    void SetWindowLayer(engine::UiRect* rect, HallWindowBase* window);

    std::vector<engine::Handle<engine::UiRect>> _windowLayers;  // by WindowLayer

    std::string freecardGiftWindowObj;
    engine::Handle<HallWindowBase> freecardGiftWindow;
    std::string _settingWindowObj;
    engine::Handle<HallWindowBase> _settingWindow;
    std::string _orderWindowObj;
    engine::Handle<HallWindowBase> _orderWindow;
    std::string _recruitmentObj;
    engine::Handle<HallWindowBase> _recruitmentWindow;
    std::string _wareHouseObj;
    engine::Handle<HallWindowBase> _wareHourseWindow;
    std::string _purchasingObj;
    engine::Handle<HallWindowBase> _purchasingWindow;
    std::string _tipsObj;
    engine::Handle<HallWindowBase> _tipsWindow;
    std::string _tipsPopUpsObj;
    engine::Handle<HallWindowBase> _tipsPopUpsWindowWindow;
    std::string _levelChooseObj;
    engine::Handle<HallWindowBase> _levelChooseWindow;
    std::string _getRewardObj;
    engine::Handle<HallWindowBase> _getRewardWindow;
    std::string dailySignInObj_Vip;
    engine::Handle<HallWindowBase> dailySignWindow_Vip;
    std::string _delegationWindowObj;
    engine::Handle<HallWindowBase> _delegationWindow;
    std::string _newSystemTipsWindowObj;
    engine::Handle<HallWindowBase> _newSystemTipsWindow;
    std::string _newSystemTipsWindowObj_Theater;
    engine::Handle<HallWindowBase> _newSystemTipsWindow_Theater;
    std::string _obj_TaskWindow;
    engine::Handle<HallWindowBase> _taskWindowController;

private:
    template <class T>
    T* Get(const std::string& pref, engine::Handle<HallWindowBase>& cached) {
        HallWindowBase* window = cached.Get();
        if (!window) window = Create(pref, cached);
        if (!window) return nullptr;
        T* typed = dynamic_cast<T*>(window);
        if (!typed) engine::Log::Error("HallRoomWindowFactory: " + pref + " 上的窗口类型不符");
        return typed;
    }
    // Null, after an error line, when the template is missing or carries no window.
    HallWindowBase* Create(const std::string& pref, engine::Handle<HallWindowBase>& cached);
};
