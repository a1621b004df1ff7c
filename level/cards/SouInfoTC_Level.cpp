/*
 * Fills one souvenir card and handles its buttons. OpenWindow turns the relative id into an
 * absolute one, keeps it in nowSouID, resets the card and lets ShowTaskState pick the parts that
 * fit the task. Later calls work from nowSouID and convert it back, because the level's task calls
 * take relative ids. achieveWaitToGetList, filled by AddAchieveFinishInfo, decides whether a
 * running task offers its souvenir. OnClosed and Z_GoToTriggers both run callBack, each from a
 * local copy.
 */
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
#include "level/cards/InfoCardAnim.h"
#include "level/popups/PopupParts.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"

void SouInfoTC_Level::Describe(engine::Fields<SouInfoTC_Level>& f) {
    using S = SouInfoTC_Level;
    DescribeSouvenir(f);
    f.Field("txt_triggerChat", &S::txt_triggerChat).OrFind("main/txt_triggerChat");
    f.Field("obj_Tasking", &S::obj_Tasking).OrFind("main/obj_Tasking");
    f.Field("btn_HuiGet", &S::btn_HuiGet).OrFind("main/btn_HuiGet");
    f.Field("btn_LiangGet", &S::btn_LiangGet).OrFind("main/btn_LiangGet");
    f.Field("obj_Get", &S::obj_Get).OrFind("main/obj_Get");
    // The node is named btn_GoTriggers although the field is group_GoTriggers, so the path can't
    // be derived from the field name.
    f.Field("group_GoTriggers", &S::group_GoTriggers).OrFind("main/btn_GoTriggers");
    // Layout buttons are bound to these methods by the registered string, so renaming one also
    // means changing the template.
    f.Method("Z_GoToTriggers", &S::Z_GoToTriggers);
    f.Method("Z_BtnClick_GetSou", &S::Z_BtnClick_GetSou);
}

namespace {

namespace tw = engine::tween;

constexpr float kBrightenSeconds = 0.6f;
const engine::Color kDim{0.2f, 0.2f, 0.2f, 0.2f};
const engine::Color kFull{1, 1, 1, 1};
void SetAlpha(engine::Graphic* g, float a) {
    if (g) g->SetAlpha(a);
}

// Removes both characters of a Windows line break, so "a\r\nb" becomes "ab". A text made only of
// breaks becomes empty, which ShowTaskState treats as having no chat line.
std::string WithoutLineBreaks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }),
            s.end());
    return s;
}

// Without a DataManager the guide counts as skipped, so HintIsFree then grants nothing.
bool GuideSkipped() {
    DataManager* data = DataManager::Instance();
    return !data || data->localSaveStruct.NewGuideDataAsset.isSkipedNewGuide;
}

}  // namespace

void SouInfoTC_Level::OpenWindow(int souID, std::function<void()> cb) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    CFGMananger* cfgs = CFGMananger::Instance();
    const std::string font = cfgs ? cfgs->GetCurrentLanguageFont() : std::string();
    // Fonts and fixed texts are set on the first opening only; later openings reuse them.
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

    // The brightening tween of Z_BtnClick_GetSou has this card as its target. If it still ran
    // here, it would go on recolouring the picture of the next souvenir.
    engine::tween::KillTweens(this);
    isCanClose = false;
    callBack = std::move(cb);
    // The config table is indexed by the absolute id, while the sprite lookups below take the
    // relative souID.
    nowSouID = level ? level->GetSouAbsoulteID(souID) : souID;
    cfg = nullptr;
    auto* table = cfgs ? cfgs->GetGameCFG<SouvenirCFGDataAsset>() : nullptr;
    // An id outside the table leaves cfg null; the card still opens and shows a cost of 0.
    if (table && nowSouID >= 0 && nowSouID < static_cast<int>(table->_SouvenirCfgs.size()))
        cfg = &table->_SouvenirCfgs[static_cast<size_t>(nowSouID)];
    else
        engine::Log::Error("SouInfoTC_Level: 未找到纪念品配置！id:" + std::to_string(nowSouID));
    if (engine::Text* t = txt_GoldCount.Get())
        t->SetText(info[0] + std::to_string(cfg ? cfg->souvenirCost : 0));

    // ShowTaskState mainly switches parts on, so whatever the previous souvenir left visible has
    // to be hidden before it runs.
    HideHints();
    popup::SetShown(txt_triggerChat, false);
    popup::SetShown(obj_Tasking, false);
    popup::SetShown(btn_HuiGet, false);
    popup::SetShown(btn_LiangGet, false);
    popup::SetShown(group_GoTriggers, false);
    popup::SetShown(obj_Get, false);
    // LookUpTrigger runs only for some states, so a giver left from the last souvenir must be
    // dropped here.
    triggerEle = nullptr;

    if (engine::Text* t = txt_TriggerTips.Get()) t->SetAlpha(1);
    ShowSouvenirTexts(info[1]);

    if (engine::Image* img = img_Sou.Get())
        img->SetSprite(level ? level->BaseIDGetAchieveSprite(souID) : nullptr);
    if (engine::Image* img = img_Head.Get())
        img->SetSprite(level ? level->BaseIDGetIssueHead(souID) : nullptr);

    ShowTaskState();

    PlayCardOpen(nullptr, infocard::kSouvenirFrom);
}

// Tests the states in a fixed order: completed first, then running, then not yet triggered. A
// completed task therefore never shows the take button, even if its id is still in the waiting
// list.
void SouInfoTC_Level::ShowTaskState() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int relative = level ? level->GetSouRelativeID(nowSouID) : nowSouID;
    if (level && level->BaseIDGetAchieveIsComplete(relative)) {
        if (engine::Text* t = txt_State.Get()) t->SetText(info[2]);
        // The image is shared by all souvenirs, so the dim colour of an earlier one has to be
        // undone.
        if (engine::Image* img = img_Sou.Get()) img->SetColor(kFull);
        SetAlpha(img_Head.Get(), 1);
        popup::SetShown(img_Head, true);
        popup::SetShown(txt_TriggerTips, true);
        return;
    }
    if (engine::Text* t = txt_State.Get()) t->SetText(info[3]);
    if (engine::Image* img = img_Sou.Get()) img->SetColor(kDim);
    // Shown for every uncompleted state; the waiting branch below swaps it for btn_LiangGet.
    popup::SetShown(btn_HuiGet, true);
    SetAlpha(img_Head.Get(), 1);

    AT_TaskBase* task = level ? level->BaseIDGetAT(relative) : nullptr;
    if (level && level->GetAchieveIsAchieving(relative)) {
        popup::SetShown(img_Head, true);
        auto* issue = dynamic_cast<AT_IssueTask*>(task);
        const bool waiting = std::find(achieveWaitToGetList.begin(), achieveWaitToGetList.end(),
                                       relative) != achieveWaitToGetList.end();
        if (!waiting) {
            // A task of another type fails the cast and gives an empty line, so obj_Tasking is
            // shown instead of a chat text.
            const std::string line = issue ? WithoutLineBreaks(issue->GetTriggerChatStr()) : "";
            if (line.empty()) {
                popup::SetShown(obj_Tasking, true);
            } else {
                if (engine::Text* t = txt_triggerChat.Get()) t->SetText(line);
                popup::SetShown(txt_triggerChat, true);
            }
        } else {
            popup::SetShown(btn_HuiGet, false);
            popup::SetShown(btn_LiangGet, true);
            popup::SetShown(obj_Get, true);
            if (engine::Text* t = txt_triggerChat.Get())
                t->SetText(issue ? issue->rewardTankWord : std::string());
            popup::SetShown(txt_triggerChat, true);
        }
        return;
    }
    // When the call returns false, triggerEle stays null and the way to the giver stays hidden
    // until TriggerTipsGranted looks it up.
    if (ShowTriggerHintState()) LookUpTrigger();
}

// The button group is enabled only if a level, a task and a trigger element are all found.
void SouInfoTC_Level::LookUpTrigger() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    AT_TaskBase* task = level ? level->BaseIDGetAT(level->GetSouRelativeID(nowSouID)) : nullptr;
    triggerEle = task ? task->GetTriggerPosInfo() : nullptr;
    if (triggerEle) infocard::EnableGroup(group_GoTriggers.Get());
}

// Takes the relative id, the form that both searches compare with. A duplicate does no harm, since
// the list is only searched.
void SouInfoTC_Level::AddAchieveFinishInfo(int index) {
    achieveWaitToGetList.push_back(index);
}

void SouInfoTC_Level::OpenTips(int id) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    nowSouID = level ? level->GetSouAbsoulteID(id) : id;
    JuadeIsOpenTips();
}

// A negative nowSouID means no souvenir; Z_GoToTriggers sets it to -1 to leave this state behind.
void SouInfoTC_Level::JuadeIsOpenTips() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level && nowSouID >= 0) level->OpenFindEffect(level->GetSouRelativeID(nowSouID));
}

void SouInfoTC_Level::OnClosed() {
    // Runs before the callback, which could open another souvenir and change nowSouID.
    JuadeIsOpenTips();
    SouInfoCard::OnClosed();
    if (callBack) {
        // The copy keeps the function alive if the callback calls OpenWindow and so replaces
        // callBack while it is running.
        auto cb = callBack;
        cb();
    }
}

void SouInfoTC_Level::Z_GoToTriggers() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    if (level->GetIsHaveTcOpen()) {
        TipsMgr::Toast(kCloseTcFirstTips, false);
        return;
    }
    // Input is cut off first, so a second press can't start the trip again while the card hides.
    if (engine::UiGroup* g = group_GoTriggers.Get()) {
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
    isCanClose = false;
    HideCard();
    nowSouID = -1;
    // Read before the callback, because a callback that reopens the card would clear triggerEle.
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
    popup::SetShown(btn_HuiGet, false);
    popup::SetShown(btn_LiangGet, false);
    popup::SetShown(obj_Get, false);
    if (engine::Text* t = txt_State.Get()) t->SetText(info[2]);
    if (engine::Image* img = img_Sou.Get()) {
        // Starts again from the dim colour, so the picture brightens evenly to full over 0.6
        // seconds.
        img->SetColor(kDim);
        tw::To(
            img, [](engine::Image& x) { return x.GetColor(); },
            [](engine::Image& x, engine::Color c) { x.SetColor(c); }, kFull, kBrightenSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this);
    }
    popup::SetShown(txt_triggerChat, false);
    popup::SetShown(obj_Tasking, false);
    popup::SetShown(txt_TriggerTips, true);
    // The task is told last, when the card already shows the taken state.
    if (AT_TaskBase* task = level->BaseIDGetAT(relative)) task->AchieveTaskFinish();
}

// Each hint kind has its own free id: 2 is free for the trigger hint but not for the finish hint,
// and 6 the other way round.
bool SouInfoTC_Level::HintIsFree(int souID, bool isFinishHint) const {
    return souID == (isFinishHint ? kFreeFinishSouID : kFreeTriggerSouID) && !GuideSkipped();
}

void SouInfoTC_Level::TriggerTipsGranted() {
    // Without a button the level shows the giver's hint at once.
    RevealTriggerTips(false);
    LookUpTrigger();
}

QV_COMPONENT(SouInfoTC_Level);
