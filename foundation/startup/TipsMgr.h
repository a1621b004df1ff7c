#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "foundation/MonoSingleton.h"
#include "foundation/startup/TipsFcService.h"

// Owns the tips canvas, drawn above everything else, and creates on first
// use the toast and the three shared overlay windows on it. Templates are
// named by key (a catalog key or a built-in resource path). Every getter
// brings its overlay to the front.
//
// The overlay windows belong to the hall and the theater, which name their
// own component type: TipsMgr::Instance()->GetVipTipsWindow<VipTipsWindow>().
class TipsMgr : public MonoSingleton<TipsMgr> {
public:
    static constexpr const char* kSortingLayer = "Tips";
    static constexpr int kSortingOrder = 1;
    static constexpr float kPlaneDistance = 15;

    static void Describe(engine::Fields<TipsMgr>& f);

    engine::Node* GetTipsCanvas();
    // Null, after an error line, only when the toast cannot be built.
    TipsFcService* GetTipsFc();
    // The toast with text `textID`, or `content` as it stands; false when
    // there is none (no TipsMgr, or GetTipsFc could not build one).
    static bool Toast(int textID, bool isOpenRaycast);
    static bool Toast(const std::string& content, bool isOpenRaycast);
    template <class T>
    T* GetVipIntroduceWindow() {
        return Window<T>(vipIntroduceWindowPref, vipIntroduceWindowObj, vipIntroduceWindowTran,
                         vipIntroduceWindow);
    }
    template <class T>
    T* GetVipTipsWindow() {
        return Window<T>(vipTipsWindowPref, vipTipsWindowObj, vipTipsWindowTran, vipTipsWindow);
    }
    template <class T>
    T* GetTheaterTipsWindow() {
        return Window<T>(theaterTipsWindowPref, theaterTipsWindowObj, theaterTipsWindowTran,
                         theaterTipsWindow);
    }

    std::string tipsCanvasPref;
    engine::Handle<engine::Node> TipsCanvasTran;
    engine::Handle<engine::Canvas> tipsCavas;

    std::string tipsFcPref;
    engine::Handle<engine::Node> tipsFcObj;
    engine::Handle<engine::UiRect> tipsFcTran;
    engine::Handle<TipsFcService> tipsFcService;

    std::string vipIntroduceWindowPref;
    engine::Handle<engine::Node> vipIntroduceWindowObj;
    engine::Handle<engine::UiRect> vipIntroduceWindowTran;
    engine::Handle<engine::Component> vipIntroduceWindow;

    std::string vipTipsWindowPref;
    engine::Handle<engine::Node> vipTipsWindowObj;
    engine::Handle<engine::UiRect> vipTipsWindowTran;
    engine::Handle<engine::Component> vipTipsWindow;

    std::string theaterTipsWindowPref;
    engine::Handle<engine::Node> theaterTipsWindowObj;
    engine::Handle<engine::UiRect> theaterTipsWindowTran;
    engine::Handle<engine::Component> theaterTipsWindow;

private:
    // The overlay's object, created under the tips canvas on first use, and
    // brought to the front.
    engine::Node* Overlay(const std::string& pref, engine::Handle<engine::Node>& obj,
                          engine::Handle<engine::UiRect>& tran);

    template <class T>
    T* Window(const std::string& pref, engine::Handle<engine::Node>& obj,
              engine::Handle<engine::UiRect>& tran, engine::Handle<engine::Component>& comp) {
        engine::Node* n = Overlay(pref, obj, tran);
        if (!n) return nullptr;
        if (!comp) comp = n->GetComponent<T>();
        return dynamic_cast<T*>(comp.Get());
    }
};
