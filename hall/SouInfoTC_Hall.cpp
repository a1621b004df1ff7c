#include "hall/SouInfoTC_Hall.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/SouvenirCFG.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "engine/tween/ValueTween.h"
#include "foundation/AudioSourceManager.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "level/InfoCardAnim.h"
#include "level/PopupParts.h"
#include "platform/ADMgr.h"

namespace {

namespace tw = engine::tween;

constexpr float kHintFadeSeconds = 0.2f;
constexpr float kHeadFadeSeconds = 0.3f;
const engine::Color kFinishTipsBrown{120 / 255.0f, 86 / 255.0f, 60 / 255.0f, 1};

template <class C>
void Shown(const engine::Handle<C>& part, bool shown) {
    if (C* c = part.Get()) c->GetNode()->SetActive(shown);
}

engine::Tween FadeGraphic(engine::Graphic* g, float to, float duration) {
    return tw::To(
        g, [](engine::Graphic& x) { return x.Alpha(); },
        [](engine::Graphic& x, float a) { x.SetAlpha(a); }, to, duration);
}

PersistenceDataAsset* Hints() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.PersistenceDataAsset : nullptr;
}

}  // namespace

void SouInfoTC_Hall::OnCreate() {
    engine::Node* root = GetNode();
    popup::Part(main, root, "main");
    popup::Part(zhezhao, root, "zhezhao");
    popup::Part(img_HeadQuestion, root, "main/img_HeadQuestion");
    popup::Part(img_Head, root, "main/img_Head");
    popup::Part(canvansGroup, root, "main");
    popup::Part(obj_Close, root, "main/btn_Close");
    popup::Part(txt_Des, root, "main/txt_Des");
    popup::Part(img_Sou, root, "main/img_Sou");
    popup::Part(txt_SouName, root, "main/txt_SouName");
    popup::Part(txt_State, root, "main/txt_State");
    popup::Part(group_TriggerTipsBtn, root, "main/btn_TriggerTips");
    popup::Part(txt_TriggerTips, root, "main/txt_TriggerTips");
    popup::Part(group_TipsBtn, root, "main/btn_Tips");
    popup::Part(txt_Tips, root, "main/txt_Tips");
    popup::Part(txt_GoldCount, root, "main/txt_GoldCount");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SouInfoTC_Hall::OpenWindow(int souID, bool isSouLock, const SouvenirCFG* row) {
    openSeq_.Kill();
    engine::tween::KillTweens(this);
    isCanClose = false;
    nowSouID = souID;
    cfg = row;
    if (!cfg) engine::Log::Error("SouInfoTC_Hall: 没有纪念品配置！id:" + std::to_string(souID));

    CFGMananger* cfgs = CFGMananger::Instance();
    std::string goldPrefix, noGiver = "无", font;
    if (cfgs) {
        const int ids[] = {30012, 30013};
        LocalizedTexts texts = cfgs->GetDynamicText(ids);
        if (texts.texts.size() == 2) {
            goldPrefix = texts.texts[0];
            if (!texts.texts[1].empty()) noGiver = texts.texts[1];
        }
        font = texts.font;
    }
    if (engine::Text* t = txt_GoldCount.Get()) {
        t->SetFontName(font);
        t->SetText(goldPrefix + std::to_string(cfg ? cfg->souvenirCost : 0));
    }

    Shown(txt_TriggerTips, false);
    Shown(txt_Tips, false);
    Shown(group_TriggerTipsBtn, false);
    Shown(group_TipsBtn, false);
    Shown(img_Head, false);
    Shown(img_HeadQuestion, false);

    const std::string langFont = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    auto setText = [&](const engine::Handle<engine::Text>& h, const std::string& text) {
        if (engine::Text* t = h.Get()) {
            t->SetFontName(langFont);
            t->SetText(text);
        }
    };
    setText(txt_Des, cfg ? cfg->souvenirDescription : "");
    setText(txt_Tips, cfg ? cfg->souvenirTips : "");
    setText(txt_SouName, cfg ? cfg->souvenirName : "");
    setText(txt_TriggerTips, cfg ? cfg->triggerInfo : "");
    PersistenceDataAsset* hints = Hints();
    if (cfg && cfg->triggerInfo == "0") {
        if (hints) hints->SetSouIsSeeTriggerAdv(souID);
        if (engine::Text* t = txt_TriggerTips.Get()) {
            t->SetFontName(font);
            t->SetText(noGiver);
        }
    }

    if (engine::Image* img = img_Sou.Get()) {
        SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(img, souID);
        img->SetColor(isSouLock ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f} : engine::Color{1, 1, 1, 1});
    }
    if (engine::Image* img = img_Head.Get()) {
        SrpiteLoadAsyncExtension::SetTaskHeadSpriteAsync(img, souID);
        img->SetAlpha(1);
    }

    if (hints && hints->GetSouIsSeeAdv(souID)) {
        if (engine::Text* t = txt_Tips.Get()) t->SetAlpha(1);
        Shown(txt_Tips, true);
    } else {
        infocard::EnableGroup(group_TipsBtn.Get());
    }
    if (hints && hints->GetSouIsSeeTriggerAdv(souID)) {
        if (engine::Text* t = txt_TriggerTips.Get()) t->SetAlpha(1);
        Shown(txt_TriggerTips, true);
        Shown(img_Head, true);
    } else {
        if (engine::Image* q = img_HeadQuestion.Get()) q->SetAlpha(1);
        Shown(img_HeadQuestion, true);
        infocard::EnableGroup(group_TriggerTipsBtn.Get());
    }

    engine::Handle<SouInfoTC_Hall> self(this);
    openSeq_ = infocard::PlayOpen(this, main.Get(), zhezhao.Get(), canvansGroup.Get(),
                                  obj_Close.Get(), nullptr, infocard::kSouvenirFrom, [self] {
                                      if (SouInfoTC_Hall* c = self.Get()) c->isCanClose = true;
                                  });
}

void SouInfoTC_Hall::Close() {
    openSeq_.Kill();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    nowSouID = -1;
}

void SouInfoTC_Hall::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    isCanClose = false;
    Close();
}

void SouInfoTC_Hall::Z_CLoseWinowWhite() {
    if (!isCanClose) return;
    isCanClose = false;
    Close();
}

void SouInfoTC_Hall::Z_BtnCLick_SeeTriggerTips() {
    const int souID = nowSouID;
    if (souID < 0) return;
    engine::Handle<SouInfoTC_Hall> self(this);
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        engine::Log::Error("SouInfoTC_Hall: 没有广告管理器");
        return;
    }
    ads->PlayAD(
        [self, souID](bool ok) {
            if (!ok) return;
            if (PersistenceDataAsset* hints = Hints()) hints->SetSouIsSeeTriggerAdv(souID);
            SouInfoTC_Hall* card = self.Get();
            if (card && card->nowSouID == souID) card->TriggerTipsGranted();
        },
        kTriggerAdType, souID);
}

void SouInfoTC_Hall::Z_BtnCLick_SeeFinishTips() {
    const int souID = nowSouID;
    if (souID < 0) return;
    engine::Handle<SouInfoTC_Hall> self(this);
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        engine::Log::Error("SouInfoTC_Hall: 没有广告管理器");
        return;
    }
    ads->PlayAD(
        [self, souID](bool ok) {
            if (!ok) return;
            if (PersistenceDataAsset* hints = Hints()) hints->SetSouIsSeeAdv(souID);
            SouInfoTC_Hall* card = self.Get();
            if (card && card->nowSouID == souID) card->FinishTipsGranted();
        },
        kFinishAdType, souID);
}

void SouInfoTC_Hall::TriggerTipsGranted() {
    engine::Handle<SouInfoTC_Hall> self(this);
    auto showText = [self] {
        SouInfoTC_Hall* c = self.Get();
        if (!c) return;
        Shown(c->group_TriggerTipsBtn, false);
        if (engine::Text* t = c->txt_TriggerTips.Get()) {
            t->SetAlpha(0);
            t->GetNode()->SetActive(true);
            FadeGraphic(t, 1, kHintFadeSeconds).SetTarget(c);
        }
    };
    if (engine::UiGroup* g = group_TriggerTipsBtn.Get()) {
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
        tw::FadeGroup(g, 0, kHintFadeSeconds).SetTarget(this).OnComplete(showText);
    } else {
        showText();
    }
    if (engine::Image* q = img_HeadQuestion.Get()) FadeGraphic(q, 0, kHintFadeSeconds).SetTarget(this);
    if (engine::Image* head = img_Head.Get()) {
        head->SetAlpha(0);
        head->GetNode()->SetActive(true);
        FadeGraphic(head, 1, kHeadFadeSeconds).SetTarget(this);
    }
}

void SouInfoTC_Hall::FinishTipsGranted() {
    engine::Handle<SouInfoTC_Hall> self(this);
    auto showText = [self] {
        SouInfoTC_Hall* c = self.Get();
        if (!c) return;
        Shown(c->group_TipsBtn, false);
        if (engine::Text* t = c->txt_Tips.Get()) {
            engine::Color brown = kFinishTipsBrown;
            brown.a = 0;
            t->SetColor(brown);
            t->GetNode()->SetActive(true);
            FadeGraphic(t, 1, kHintFadeSeconds).SetTarget(c);
        }
    };
    if (engine::UiGroup* g = group_TipsBtn.Get()) {
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
        tw::FadeGroup(g, 0, kHintFadeSeconds).SetTarget(this).OnComplete(showText);
    } else {
        showText();
    }
}

bool SouInfoTC_Hall::IsOpen() const {
    return popup::IsShown(main);
}
