#include "level/cards/SouInfoTC_Level.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/SouvenirCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsMgr.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/cards/InfoCardParts.h"
#include "level/popups/PopupParts.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"

using infocard::Hints;
using infocard::Shown;

namespace {

namespace tw = engine::tween;

constexpr float kBrightenSeconds = 0.6f;
const engine::Color kDim{0.2f, 0.2f, 0.2f, 0.2f};
const engine::Color kFull{1, 1, 1, 1};
void SetAlpha(engine::Graphic* g, float a) {
    if (g) g->SetAlpha(a);
}

std::string WithoutLineBreaks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }),
            s.end());
    return s;
}

bool GuideSkipped() {
    DataManager* data = DataManager::Instance();
    return !data || data->localSaveStruct.NewGuideDataAsset.isSkipedNewGuide;
}

}  // namespace

void SouInfoTC_Level::OnCreate() {
    infocard::HideCard(*this);
}

void SouInfoTC_Level::OpenWindow(int souID, std::function<void()> cb) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    CFGMananger* cfgs = CFGMananger::Instance();
    const std::string font = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    if (!isInit) {
        isInit = true;
        for (engine::Text* t :
             {txt_triggerChat.Get(), txt_Des.Get(), txt_SouName.Get(), txt_State.Get(),
              txt_GoldCount.Get(), txt_TriggerTips.Get(), txt_Tips.Get()})
            if (t) t->SetFontName(font);
        if (cfgs) {
            LocalizedTexts texts = cfgs->GetDynamicTextFT(20057, 20060);
            // A text missing from the language keeps its built-in default.
            for (size_t i = 0; i < info.size() && i < texts.texts.size(); ++i)
                if (!texts.texts[i].empty()) info[i] = texts.texts[i];
        }
    }

    openSeq_.Kill();
    engine::tween::KillTweens(this);
    isCanClose = false;
    callBack = std::move(cb);
    nowSouID = level ? level->GetSouAbsoulteID(souID) : souID;
    cfg = nullptr;
    auto* table = cfgs ? cfgs->GetGameCFG<SouvenirCFGDataAsset>() : nullptr;
    if (table && nowSouID >= 0 && nowSouID < static_cast<int>(table->_SouvenirCfgs.size()))
        cfg = &table->_SouvenirCfgs[static_cast<size_t>(nowSouID)];
    else
        engine::Log::Error("SouInfoTC_Level: 未找到纪念品配置！id:" + std::to_string(nowSouID));
    if (engine::Text* t = txt_GoldCount.Get())
        t->SetText(info[0] + std::to_string(cfg ? cfg->souvenirCost : 0));

    infocard::HideHints(*this);
    Shown(txt_triggerChat, false);
    Shown(obj_Tasking, false);
    Shown(btn_HuiGet, false);
    Shown(btn_LiangGet, false);
    Shown(group_GoTriggers, false);
    Shown(obj_Get, false);
    triggerEle = nullptr;

    PersistenceDataAsset* hints = Hints();
    infocard::ShowFinishTipsState(txt_Tips.Get(), group_TipsBtn.Get(),
                                  hints && hints->GetSouIsSeeAdv(nowSouID));

    if (engine::Text* t = txt_Des.Get()) t->SetText(cfg ? cfg->souvenirDescription : "");
    if (engine::Text* t = txt_Tips.Get()) t->SetText(cfg ? cfg->souvenirTips : "");
    if (engine::Text* t = txt_SouName.Get()) t->SetText(cfg ? cfg->souvenirName : "");
    if (engine::Text* t = txt_TriggerTips.Get()) {
        t->SetAlpha(1);
        t->SetText(cfg ? cfg->triggerInfo : "");
    }
    if (cfg && cfg->triggerInfo == "0") {
        // No giver: nothing to unlock.
        if (hints) hints->SetSouIsSeeTriggerAdv(nowSouID);
        if (engine::Text* t = txt_TriggerTips.Get()) t->SetText(info[1]);
    }

    if (engine::Image* img = img_Sou.Get())
        img->SetSprite(level ? level->BaseIDGetAchieveSprite(souID) : nullptr);
    if (engine::Image* img = img_Head.Get())
        img->SetSprite(level ? level->BaseIDGetIssueHead(souID) : nullptr);

    ShowTaskState();

    openSeq_ = infocard::PlayCardOpen(this, nullptr, infocard::kSouvenirFrom);
}

void SouInfoTC_Level::ShowTaskState() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int relative = level ? level->GetSouRelativeID(nowSouID) : nowSouID;
    if (level && level->BaseIDGetAchieveIsComplete(relative)) {
        if (engine::Text* t = txt_State.Get()) t->SetText(info[2]);
        if (engine::Image* img = img_Sou.Get()) img->SetColor(kFull);
        SetAlpha(img_Head.Get(), 1);
        Shown(img_Head, true);
        Shown(txt_TriggerTips, true);
        return;
    }
    if (engine::Text* t = txt_State.Get()) t->SetText(info[3]);
    if (engine::Image* img = img_Sou.Get()) img->SetColor(kDim);
    Shown(btn_HuiGet, true);
    SetAlpha(img_Head.Get(), 1);

    AT_TaskBase* task = level ? level->BaseIDGetAT(relative) : nullptr;
    if (level && level->GetAchieveIsAchieving(relative)) {
        Shown(img_Head, true);
        auto* issue = dynamic_cast<AT_IssueTask*>(task);
        const bool waiting = std::find(achieveWaitToGetList.begin(), achieveWaitToGetList.end(),
                                       relative) != achieveWaitToGetList.end();
        if (!waiting) {
            const std::string line = issue ? WithoutLineBreaks(issue->GetTriggerChatStr()) : "";
            if (line.empty()) {
                Shown(obj_Tasking, true);
            } else {
                if (engine::Text* t = txt_triggerChat.Get()) t->SetText(line);
                Shown(txt_triggerChat, true);
            }
        } else {
            Shown(btn_HuiGet, false);
            Shown(btn_LiangGet, true);
            Shown(obj_Get, true);
            if (engine::Text* t = txt_triggerChat.Get())
                t->SetText(issue ? issue->rewardTankWord : std::string());
            Shown(txt_triggerChat, true);
        }
        return;
    }
    PersistenceDataAsset* hints = Hints();
    if (hints && hints->GetSouIsSeeTriggerAdv(nowSouID)) {
        Shown(txt_TriggerTips, true);
        Shown(img_Head, true);
        LookUpTrigger();
    } else {
        SetAlpha(img_HeadQuestion.Get(), 1);
        Shown(img_HeadQuestion, true);
        infocard::EnableGroup(group_TriggerTipsBtn.Get());
    }
}

void SouInfoTC_Level::LookUpTrigger() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    AT_TaskBase* task = level ? level->BaseIDGetAT(level->GetSouRelativeID(nowSouID)) : nullptr;
    triggerEle = task ? task->GetTriggerPosInfo() : nullptr;
    if (triggerEle) infocard::EnableGroup(group_GoTriggers.Get());
}

void SouInfoTC_Level::AddAchieveFinishInfo(int index) {
    achieveWaitToGetList.push_back(index);
}

void SouInfoTC_Level::OpenTips(int id) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    nowSouID = level ? level->GetSouAbsoulteID(id) : id;
    JuadeIsOpenTips();
}

void SouInfoTC_Level::JuadeIsOpenTips() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level && nowSouID >= 0) level->OpenFindEffect(level->GetSouRelativeID(nowSouID));
}

void SouInfoTC_Level::CloseCard() {
    openSeq_.Kill();
    infocard::HideCard(*this);
    JuadeIsOpenTips();
    nowSouID = -1;
    if (callBack) {
        auto cb = callBack;
        cb();
    }
}

void SouInfoTC_Level::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    isCanClose = false;
    CloseCard();
}

void SouInfoTC_Level::Z_CLoseWinowWhite() {
    if (!isCanClose) return;
    isCanClose = false;
    CloseCard();
}

void SouInfoTC_Level::Z_GoToTriggers() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    if (level->GetIsHaveTcOpen()) {
        if (TipsMgr* tips = TipsMgr::Instance())
            if (TipsFcService* toast = tips->GetTipsFc())
                toast->OpenWindow(kCloseTcFirstTips, false);
        return;
    }
    if (engine::UiGroup* g = group_GoTriggers.Get()) {
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
    openSeq_.Kill();
    isCanClose = false;
    infocard::HideCard(*this);
    nowSouID = -1;
    ElementContent* target = triggerEle.Get();
    if (callBack) {
        auto cb = callBack;
        cb();
    }
    if (target) level->HelpFind(target);
}

void SouInfoTC_Level::Z_BtnClick_GetSou() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level || nowSouID < 0) return;
    const int relative = level->GetSouRelativeID(nowSouID);
    // Only a finished task whose souvenir waits can be taken here.
    if (level->BaseIDGetAchieveIsComplete(relative) ||
        std::find(achieveWaitToGetList.begin(), achieveWaitToGetList.end(), relative) ==
            achieveWaitToGetList.end())
        return;
    Shown(btn_HuiGet, false);
    Shown(btn_LiangGet, false);
    Shown(obj_Get, false);
    if (engine::Text* t = txt_State.Get()) t->SetText(info[2]);
    if (engine::Image* img = img_Sou.Get()) {
        img->SetColor(kDim);
        tw::To(
            img, [](engine::Image& x) { return x.GetColor(); },
            [](engine::Image& x, engine::Color c) { x.SetColor(c); }, kFull, kBrightenSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this);
    }
    Shown(txt_triggerChat, false);
    Shown(obj_Tasking, false);
    Shown(txt_TriggerTips, true);
    if (AT_TaskBase* task = level->BaseIDGetAT(relative)) task->AchieveTaskFinish();
}

void SouInfoTC_Level::Z_BtnCLick_SeeTriggerTips() {
    const int souID = nowSouID;
    if (souID < 0) return;
    auto granted = infocard::HintAdDone(this, souID, false, &SouInfoTC_Level::TriggerTipsGranted);
    if (souID == kFreeTriggerSouID && !GuideSkipped())
        granted(true);
    else
        infocard::PlayHintAd("SouInfoTC_Level", std::move(granted), kTriggerAdType, souID);
}

void SouInfoTC_Level::Z_BtnCLick_SeeFinishTips() {
    const int souID = nowSouID;
    if (souID < 0) return;
    auto granted = infocard::HintAdDone(this, souID, true, &SouInfoTC_Level::FinishTipsGranted);
    if (souID == kFreeFinishSouID && !GuideSkipped())
        granted(true);
    else
        infocard::PlayHintAd("SouInfoTC_Level", std::move(granted), kFinishAdType, souID);
}

void SouInfoTC_Level::TriggerTipsGranted() {
    // Without a button the level shows the giver's hint at once.
    infocard::RevealTriggerTips(this, false);
    LookUpTrigger();
}

void SouInfoTC_Level::FinishTipsGranted() {
    infocard::RevealFinishTips(this);
}

bool SouInfoTC_Level::IsOpen() const {
    return popup::IsShown(main);
}

QV_COMPONENT(SouInfoTC_Level);
