/*
 * Plays a one-line toast as a single tween sequence, amSeq. OnCreate caches the parts of the
 * layout, the OpenWindow overloads set blocking, font or offset, and all of them end in Show,
 * which rebuilds the sequence. isPlayAm is the state that links calls: it tells Show whether a
 * toast is already up, and is cleared when the sequence completes or CloseWindow runs.
 */
#include "foundation/startup/TipsFcService.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Typewriter.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/localization/LocalizedTextSource.h"

void TipsFcService::Describe(engine::Fields<TipsFcService>& f) {
    f.Field("showDuration", &TipsFcService::showDuration);
}

using engine::Log;

void TipsFcService::OnCreate() {
    engine::Node* main = GetNode()->Find("main");
    engine::Node* img = main ? main->Find("img") : nullptr;
    engine::Node* txt = img ? img->Find("txt") : nullptr;
    // An incomplete layout leaves the handles unset; Show checks them again and logs instead of
    // playing.
    if (!main || !img || !txt) {
        Log::Error("TipsFcService: 提示框缺少 main/img/txt");
        return;
    }
    mainObj = main;
    mainRTran = main->GetComponent<engine::UiRect>();
    mainCG = main->GetComponent<engine::UiGroup>();
    if (!mainCG) mainCG = main->AddComponent<engine::UiGroup>();
    diImage = img->GetComponent<engine::Image>();
    diRTran = img->GetComponent<engine::UiRect>();
    content = txt->GetComponent<engine::Text>();
    main->SetActive(false);
}

void TipsFcService::OnDestroy() {
    amSeq.Kill();
}

void TipsFcService::OpenWindow(const std::string& text, bool isOpenRaycast) {
    if (engine::UiGroup* cg = mainCG.Get()) cg->SetBlocksRaycasts(isOpenRaycast);
    Show(text, 0);
}

void TipsFcService::OpenWindow(int textID, bool isOpenRaycast) {
    LocalizedTextSource* cfg = LocalizedTextSource::Current();
    if (!cfg) {
        Log::Error("TipsFcService: 没有语言配置，提示ID:" + std::to_string(textID));
        return;
    }
    if (engine::Text* t = content.Get()) t->SetFontName(cfg->GetCurrentLanguageFont());
    // The bool argument selects the overload that sets input blocking, not the one taking a float
    // offset.
    OpenWindow(cfg->GetDynamicText(textID).text, isOpenRaycast);
}

void TipsFcService::OpenWindow(const std::string& text, float offsetY) {
    Show(text, offsetY);
}

void TipsFcService::CloseWindow() {
    // The node is hidden and isPlayAm cleared by hand, as the completion handler would do, so the
    // next toast plays its full opening.
    amSeq.Kill();
    if (engine::Node* m = mainObj.Get()) m->SetActive(false);
    isPlayAm = false;
}

engine::Tween TipsFcService::LeaveTweens(float y0) {
    engine::Sequence leave = engine::TweenManager::Get()->CreateSequence();
    // Rise and fade run together because the second tween is joined to the first. With y0 = 50 the
    // toast climbs from 50 to 150 in half a second while its alpha goes to 0; x is kept.
    leave.Append(engine::tween::To(
        mainRTran.Get(), [](engine::UiRect& r) { return r.AnchoredPosition().y; },
        [](engine::UiRect& r, float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        },
        y0 + kRise, kLeaveSeconds));
    leave.Join(engine::tween::FadeGroup(mainCG.Get(), 0.0f, kLeaveSeconds));
    return leave;
}

void TipsFcService::Show(const std::string& text, float y0) {
    engine::Node* main = mainObj.Get();
    engine::UiRect* rect = mainRTran.Get();
    engine::UiGroup* cg = mainCG.Get();
    engine::Text* message = content.Get();
    engine::UiRect* di = diRTran.Get();
    if (!main || !rect || !cg || !message || !di) {
        Log::Error("TipsFcService: 提示框不完整，无法显示");
        return;
    }
    amSeq.Kill();
    // The killed sequence may have been halfway through leaving, so alpha and position are put
    // back before the new one starts.
    cg->SetAlpha(1);
    rect->SetAnchoredPosition({0, y0});
    main->SetActive(true);
    auto done = engine::Guard(this, [this] {
        isPlayAm = false;
        if (engine::Node* m = mainObj.Get()) m->SetActive(false);
    });
    amSeq = engine::TweenManager::Get()->CreateSequence();
    // Still true if a toast was up when this call came. The new text then appears in full without
    // the opening, and with showDuration 2 it starts to leave at 2 s and is hidden at 2.5 s.
    if (isPlayAm) {
        di->GetNode()->SetLocalScale({1, 1, 1});
        message->SetText(text);
        amSeq.Insert(showDuration, LeaveTweens(y0));
    } else {
        isPlayAm = true;
        // Flat in y only: a zero z would leave the rect's matrix without an inverse.
        di->GetNode()->SetLocalScale({1, 0, 1});
        message->SetText("");
        amSeq.Insert(
            0,
            engine::tween::ScaleY(di->GetNode(), 1, kOpenSeconds).SetEase(engine::Ease::OutBack));
        amSeq.Insert(kTypeAt,
                     engine::tween::Typewriter(
                         [t = engine::Handle<engine::Text>(message)](const std::string& s) {
                             if (engine::Text* x = t.Get()) x->SetText(s);
                         },
                         text, kTypeSeconds));
        // Typing runs from 0.4 s to 1.1 s, and kStayAfterTyping equals that end, so the full text
        // stays for showDuration. With the default of 2 the toast leaves at 3.1 s and is hidden at
        // 3.6 s.
        amSeq.Insert(showDuration + kStayAfterTyping, LeaveTweens(y0));
    }
    amSeq.OnComplete(done).SetTarget(GetNode());
}

QV_COMPONENT(TipsFcService);
