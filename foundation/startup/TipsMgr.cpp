/*
 * Creates the tips canvas and its overlays on demand and caches them in handles, so later requests
 * reuse the same nodes. Overlay instantiates a template under the canvas for the toast and the
 * window getters alike; GetTipsFc adds a toast built in code as a fallback. The static Toast calls
 * go through ShowToast to GetTipsFc and then to the toast's own OpenWindow.
 */
#include "foundation/startup/TipsMgr.h"

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

void TipsMgr::Describe(engine::Fields<TipsMgr>& f) {
    f.Field("tipsCanvasPref", &TipsMgr::tipsCanvasPref);
    f.Field("tipsFcPref", &TipsMgr::tipsFcPref);
    f.Field("vipIntroduceWindowPref", &TipsMgr::vipIntroduceWindowPref);
    f.Field("vipTipsWindowPref", &TipsMgr::vipTipsWindowPref);
    f.Field("theaterTipsWindowPref", &TipsMgr::theaterTipsWindowPref);
}

using engine::Log;

namespace {

engine::UiRect* Stretch(engine::Node* n) {
    auto* r = n->GetComponent<engine::UiRect>();
    if (!r) r = n->AddComponent<engine::UiRect>();
    // Anchors on the parent's corners with a zero size delta make the rect exactly as large as its
    // parent, and keep it so when the parent is resized.
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    return r;
}

// The toast's layout, for a game whose template is missing: a toast that
// cannot be shown must not take its caller down.
engine::Node* BuildToast(engine::Node* parent) {
    engine::Node* root = engine::Node::Create("TipsFc", parent);
    Stretch(root);
    // The names main, img and txt and their nesting must match what TipsFcService::OnCreate looks
    // up.
    engine::Node* main = engine::Node::Create("main", root);
    Stretch(main);
    main->AddComponent<engine::UiGroup>();
    main->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    engine::Node* img = engine::Node::Create("img", main);
    img->AddComponent<engine::UiRect>()->SetSizeDelta({560, 90});
    img->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});
    engine::Node* txt = engine::Node::Create("txt", img);
    Stretch(txt);
    auto* t = txt->AddComponent<engine::Text>();
    t->SetFontSize(30);
    t->SetAlignment(engine::Align::MiddleCenter);
    // Added last, so that the children exist by the time the service searches for them.
    root->AddComponent<TipsFcService>();
    return root;
}

}  // namespace

engine::Node* TipsMgr::GetTipsCanvas() {
    engine::Node* canvasNode = TipsCanvasTran.Get();
    if (!canvasNode) {
        // An unset or failed template both end in a bare node, so the code below has a node to
        // work with either way.
        if (!tipsCanvasPref.empty())
            canvasNode = engine::SceneFile::Instantiate(tipsCanvasPref, GetNode());
        if (!canvasNode) {
            Log::Error("TipsMgr: 没有提示画布模板\"" + tipsCanvasPref + "\"，使用空画布");
            canvasNode = engine::Node::Create("TipsCanvas", GetNode());
        }
        TipsCanvasTran = canvasNode;
        tipsCavas = canvasNode->GetComponent<engine::Canvas>();
        if (!tipsCavas) tipsCavas = canvasNode->AddComponent<engine::Canvas>();
        engine::Canvas* c = tipsCavas.Get();
        // These settings are applied once, at creation, and override whatever the template's
        // canvas carried.
        c->SetMode(engine::CanvasMode::ScreenCamera);
        c->SetSortingLayerName(kSortingLayer);
        c->SetSortingOrder(kSortingOrder);
        c->SetPlaneDistance(kPlaneDistance);
    }
    // The canvas outlives scenes; each scene brings its own main camera.
    if (engine::Canvas* c = tipsCavas.Get(); c && !c->WorldCamera())
        c->SetWorldCamera(engine::Camera::Main());
    return canvasNode;
}

// obj and tran are the caller's cache slots, filled on first use. Null comes back when the key is
// empty or the template cannot be instantiated; the slots are then left unfilled, so the next call
// tries again.
engine::Node* TipsMgr::Overlay(const std::string& pref, engine::Handle<engine::Node>& obj,
                               engine::Handle<engine::UiRect>& tran) {
    engine::Node* n = obj.Get();
    if (!n) {
        engine::Node* canvas = GetTipsCanvas();
        if (pref.empty()) {
            Log::Error("TipsMgr: 没有设置模板");
            return nullptr;
        }
        n = engine::SceneFile::Instantiate(pref, canvas);
        if (!n) return nullptr;
        obj = n;
        tran = n->GetComponent<engine::UiRect>();
        if (!tran) tran = n->AddComponent<engine::UiRect>();
        // Position, size delta and scale are reset so that the values saved in the template do not
        // shift or scale the overlay on this canvas.
        tran->SetAnchoredPosition3D({0, 0, 0});
        tran->SetSizeDelta({0, 0});
        n->SetLocalScale({1, 1, 1});
    }
    n->SetAsLastSibling();
    return n;
}

TipsFcService* TipsMgr::GetTipsFc() {
    engine::Node* n = tipsFcObj.Get();
    if (!n && !tipsFcPref.empty()) n = Overlay(tipsFcPref, tipsFcObj, tipsFcTran);
    // Reached with no node both when no key is set and when the template failed; either way the
    // built-in toast takes its place and is cached like a template's.
    if (!n) {
        Log::Error("TipsMgr: 没有提示框模板\"" + tipsFcPref + "\"，使用默认提示框");
        n = BuildToast(GetTipsCanvas());
        tipsFcObj = n;
        tipsFcTran = n->GetComponent<engine::UiRect>();
    }
    // A cached toast has not gone through Overlay in this call, so it is raised here.
    n->SetAsLastSibling();
    if (!tipsFcService) tipsFcService = n->GetComponent<TipsFcService>();
    if (!tipsFcService) Log::Error("TipsMgr: 提示框上没有TipsFcService");
    return tipsFcService.Get();
}

namespace {

// One body serves both kinds of text, and the type of text picks the matching OpenWindow. True
// means that a toast service was found; OpenWindow reports its own problems only in the log.
template <class Text>
bool ShowToast(const Text& text, bool isOpenRaycast) {
    TipsMgr* tips = TipsMgr::Instance();
    TipsFcService* toast = tips ? tips->GetTipsFc() : nullptr;
    if (toast) toast->OpenWindow(text, isOpenRaycast);
    return toast != nullptr;
}

}  // namespace

bool TipsMgr::Toast(int textID, bool isOpenRaycast) {
    return ShowToast(textID, isOpenRaycast);
}
bool TipsMgr::Toast(const std::string& content, bool isOpenRaycast) {
    return ShowToast(content, isOpenRaycast);
}

QV_COMPONENT(TipsMgr);
