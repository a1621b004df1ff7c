/*
 * Ties the first city's tasks and panels to the saved new-player guide. OnStart sets a step
 * listener, and StartGuide then picks the run for the first visit flag not yet set. As the guide
 * moves on, OnGuideStep turns nav and step numbers into taps, opened panels and tap boxes switched
 * on or off. The other Start methods begin shorter runs, gated by flags from the same saved set.
 * The isOpenTC flags are scene state, and tell the steps which panels have been opened before.
 */
#include "cities/DH/LevelSceneMananger_DH.h"

#include "cities/DH/ATMananger_DH.h"
#include "cities/DH/AT_IssueTask_PB_DH.h"
#include "cities/DH/AT_IssueTask_SJ_DH.h"
#include "cities/DH/AT_IssueTask_TY_DH.h"
#include "cities/DH/AT_IssueTask_YGB_DH.h"
#include "cities/DH/AT_TaskBase_SFGX_DH.h"
#include "cities/DH/AT_TaskBase_ShiKu_DH.h"
#include "cities/DH/AT_Task_0_FTPP_DH.h"
#include "cities/DH/TC_Game1_ZhangPeng1_DH.h"
#include "cities/DH/TC_Game3_ShiKu_DH.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/PXUtils.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "guide/CollectElement_Newguide.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideShared.h"
#include "level/TouchElementContentController.h"
#include "level/bar/PassCollectBox.h"

using engine::Log;

namespace {

constexpr float kGuideZoom = 0.25f;
constexpr float kGuideZoomSeconds = 0.02f;
constexpr int kFirstVisitSouvenir = 6;  // absolute id: city 0, slot 6
constexpr float kGrottoCloseHideDelay = 0.36f;
constexpr float kQuizGiverBackDelay = 0.1f;

// The guide manager and the saved flags, or null when the guide is off.
NewGuideMgr* Guide(NewGuideDataAsset*& flags) {
    // Callers test the returned manager first and read flags only after that test.
    flags = newguide::Flags();
    return newguide::Guide();
}

void ZoomForGuide() {
    // Without a touch camera the zoom is left out and the guide still starts.
    if (MobileTouchCamera* touch = newguide::SceneCamera())
        touch->ScaleCameTo(kGuideZoom, kGuideZoomSeconds);
}

void SetBox(::ElementContent* content, bool on) {
    if (content) content->SetBoxState(on);
}

void Tap(IElmement* element) {
    // Sends the click in code instead of waiting for a touch; a null element, or one without
    // content, is passed over.
    if (::ElementContent* content = element ? element->ElementContent() : nullptr)
        content->Click(false);
}

}  // namespace

void LevelSceneMananger_DH::Describe(engine::Fields<LevelSceneMananger_DH>& f) {
    using M = LevelSceneMananger_DH;
    f.Base<LevelSceneMananger>();
    f.Field("aTMananger_DH", &M::aTMananger_DH);
    f.Field("tc_shiKuComp", &M::tc_shiKuComp);
    f.Field("ty_issueTask", &M::ty_issueTask);
    f.Field("sj_issueTask", &M::sj_issueTask);
    f.Field("ftpp_issueTask", &M::ftpp_issueTask);
    f.Field("tc_zhangPengComp", &M::tc_zhangPengComp);
    f.Field("aT_TaskBase_SFGX_DH", &M::aT_TaskBase_SFGX_DH);
    f.Field("aT_IssueTask_PB_DH", &M::aT_IssueTask_PB_DH);
    f.Field("aT_IssueTask_YGB_DH", &M::aT_IssueTask_YGB_DH);
    f.Field("specials", &M::specials);
}

// ---- scene start ------------------------------------------------------------------

void LevelSceneMananger_DH::OnStart() {
    // Only level IDs 0 to 60 are counted as a visit; with -1 or 61 the count is skipped and the
    // rest of the start goes on.
    if (levelID >= 0 && levelID <= 60)
        if (DataManager* data = DataManager::Instance())
            data->localSaveStruct.StatisticsDataAsset.AddPlayerJoinCityCount(levelID);
    // Scene taps wait until the guide has had time to take over the screen.
    PXUtils::TimeTween(kTapLockSeconds, {}, [] {
        // Camera and controller are looked up when the time is up, since either may be missing by
        // then.
        if (engine::Camera* cam = engine::Camera::Main())
            if (auto* taps = cam->GetNode()->GetComponent<TouchElementContentController>())
                taps->newGuideStartLimited = true;
    }).SetTarget(this);
    // Must come before StartGuide, or a step reported while the guide starts would reach no
    // listener.
    NewGuideMgr::SetStepListener(
        engine::Guard(this, [this](int navId, int step) { OnGuideStep(navId, step); }));
    StartGuide();
}

void LevelSceneMananger_DH::OnDestroy() {
    // Only a registered manager listens; a second one must not cut it off.
    if (Instance() == this) NewGuideMgr::SetStepListener({});
    LevelSceneMananger::OnDestroy();
}

void LevelSceneMananger_DH::StartGuide() {
    NewGuideDataAsset* flags = nullptr;
    NewGuideMgr* guide = Guide(flags);
    if (!guide) {
        Log::Info("当前场景无新手指引");
        return;
    }
    // Visits are told apart by flags, not by a counter. Each flag is set only in the callback
    // given to the guide, so until that has run, the next scene start picks the same nav again.
    // With the first flag set and the second not, nav 13 starts.
    if (!flags->isEnterDHFirst) {
        ZoomForGuide();
        guide->StartGuide(10, [] {
            // The flags are fetched again here instead of captured, as the callback runs later.
            if (NewGuideDataAsset* f = newguide::Flags()) f->isEnterDHFirst = true;
        });
        // Done right after the guide is started, without waiting for its callback.
        if (DataManager* data = DataManager::Instance())
            data->localSaveStruct.PersistenceDataAsset.SetSouIsSeeAdvToFalse(kFirstVisitSouvenir);
    } else if (!flags->isEnterDHSecond) {
        ZoomForGuide();
        guide->StartGuide(13, [] {
            if (NewGuideDataAsset* f = newguide::Flags()) f->isEnterDHSecond = true;
        });
    } else if (!flags->isEnterDHThird) {
        ZoomForGuide();
        guide->StartGuide(14, [] {
            if (NewGuideDataAsset* f = newguide::Flags()) f->isEnterDHThird = true;
        });
    } else {
        Log::Info("已经完成所有新手指引");
    }
}

// ---- sub-phases ---------------------------------------------------------------------

void LevelSceneMananger_DH::StartSCTSGuide() {
    NewGuideDataAsset* flags = nullptr;
    NewGuideMgr* guide = Guide(flags);
    if (!guide) return;
    // Nav 11 comes first and its callback sets guide1. Calls after that start nav 12, until
    // StartGuide16 sets guide2; with both flags set nothing starts.
    if (!flags->isEnterDHFirst_guide1) {
        // Only the panel's handle is captured. The countdown is started by the callback, not when
        // nav 11 begins.
        engine::Handle<TC_Game3_ShiKu_DH> grotto = tc_shiKuComp;
        guide->StartGuide(11, [grotto] {
            if (NewGuideDataAsset* f = newguide::Flags()) f->isEnterDHFirst_guide1 = true;
            if (TC_Game3_ShiKu_DH* panel = grotto.Get())
                panel->StartCountTime();
            else
                Log::Error("LevelSceneMananger_DH: 没有石窟面板");
        });
    } else if (!flags->isEnterDHFirst_guide2) {
        guide->StartGuide(12, nullptr);
    }
}

void LevelSceneMananger_DH::StartGuide16() {
    NewGuideDataAsset* flags = nullptr;
    NewGuideMgr* guide = Guide(flags);
    if (!guide) return;
    if (flags->isEnterDHFirst_guide2 || flags->isShowBlackScreen) return;
    // Saved before the hall test, so if isFirstEnterHall is set, nav 16 is skipped now and on
    // later calls. The same flag ends nav 12 in StartSCTSGuide.
    flags->isEnterDHFirst_guide2 = true;
    if (!flags->isFirstEnterHall) guide->StartGuide(16, [] {});
}

void LevelSceneMananger_DH::StartGuideSuccSJ() {
    NewGuideDataAsset* flags = nullptr;
    NewGuideMgr* guide = Guide(flags);
    if (!guide || flags->isEnterDHThird_SJ_Succ) return;
    // The quiz giver stands where the guide points: it must not take the tap.
    SetGiverBoxes(aT_IssueTask_PB_DH.Get(), false);
    engine::Handle<LevelSceneMananger_DH> self(this);
    guide->StartGuide(17, [self] {
        // Saved before the level is looked up, so the run counts as seen even if the level is
        // gone; the updates to task and giver are then skipped.
        if (NewGuideDataAsset* f = newguide::Flags()) f->isEnterDHThird_SJ_Succ = true;
        LevelSceneMananger_DH* me = self.Get();
        if (!me) return;
        if (AT_IssueTask_SJ_DH* task = me->sj_issueTask.Get()) {
            task->TaskGot();
            if (AT_TriggerElement* giver = task->triggerEle.Get()) giver->TaskFinish();
        }
        // Nav 18 follows only after the task has been marked as got and its giver as finished.
        me->StartGuideEndSJ();
    });
}

void LevelSceneMananger_DH::TaskGotSJ() {
    NewGuideDataAsset* flags = nullptr;
    if (!Guide(flags)) return;
    // Gives back the boxes that StartGuideSuccSJ switched off, 0.1 s later. The quiz task is held
    // by handle over the wait, and SetGiverBoxes accepts null if it is gone.
    engine::Handle<AT_IssueTask_PB_DH> quiz = aT_IssueTask_PB_DH;
    PXUtils::TimeTween(kQuizGiverBackDelay, {}, [quiz] {
        SetGiverBoxes(quiz.Get(), true);
    }).SetTarget(this);
}

void LevelSceneMananger_DH::StartGuideEndSJ() {
    NewGuideDataAsset* flags = nullptr;
    NewGuideMgr* guide = Guide(flags);
    if (!guide || flags->isEnterDHThird_SJ_End) return;
    // Saved before the bar is looked at, so with no free slot nav 18 is passed over for good.
    flags->isEnterDHThird_SJ_End = true;
    // Nav 18 sends the player on to find more: only while a slot is free.
    // (JudgeIsFullItem answers whether every slot is free, not whether none is.)
    PassCollectBox* bar = CollectBox();
    if (bar && bar->GetCanUseCollectItem()) guide->StartGuide(18, nullptr);
}

void LevelSceneMananger_DH::StartGuideCompleteCollect() {
    NewGuideDataAsset* flags = nullptr;
    NewGuideMgr* guide = Guide(flags);
    // A call before the third visit's run is over leaves isBagFull unset, so it does not use up
    // the one showing of nav 19.
    if (!guide || !flags->isEnterDHThird || flags->isBagFull) return;
    flags->isBagFull = true;
    guide->StartGuide(19, nullptr);
}

// ---- operations the guide and the city's tasks call -------------------------------------

void LevelSceneMananger_DH::ResumeAllSettingWithNewGuide() {
    if (ATMananger_DH* tasks = aTMananger_DH.Get())
        tasks->InitAllTaskExceptTY();
    else
        Log::Error("LevelSceneMananger_DH: 没有任务管理");
}

void LevelSceneMananger_DH::Click_OpenGamePanel(int gameID) {
    LevelSceneMananger::Click_OpenGamePanel(gameID);
    // These flags record that panels 0, 1 and 2 were asked for, by the player or by the guide, so
    // that OnGuideStep does not open them again. Other IDs, such as the chest lock's 6, leave no
    // mark.
    if (gameID == 0) isOpenTC_0 = true;
    if (gameID == 1) isOpenTC_1 = true;
    if (gameID == 2) isOpenTC_2 = true;
}

void LevelSceneMananger_DH::CollectGuideSpecial(int idx) {
    // The range is tested before the element is read: with seven specials, 6 is the last good
    // index. An empty handle ends in the same error as a bad index.
    CollectElement_Newguide* special =
        idx >= 0 && static_cast<size_t>(idx) < specials.size() ? specials[idx].Get() : nullptr;
    if (!special) {
        Log::Error("LevelSceneMananger_DH: 没有引导收集物 " + std::to_string(idx));
        return;
    }
    special->ClickCollectElment();
}

void LevelSceneMananger_DH::IsOpenHoeClick(bool isOpen) {
    if (TC_Game1_ZhangPeng1_DH* tent = tc_zhangPengComp.Get())
        tent->IsOpenClick(isOpen);
    else
        Log::Error("LevelSceneMananger_DH: 没有帐篷面板");
}

void LevelSceneMananger_DH::SetGiverBoxes(AT_IssueTask* task, bool on) {
    // A null task or giver is accepted, so callers can pass a handle's result unchecked.
    AT_TriggerElement* giver = task ? task->triggerEle.Get() : nullptr;
    if (!giver) return;
    // The giver and its task icon have separate tap boxes; if only one were switched off, the
    // other could still take the tap.
    SetBox(giver->ElementContent(), on);
    SetBox(giver->TaskIconElement(), on);
}

void LevelSceneMananger_DH::GrottoCloseButtonOff() {
    TC_Game3_ShiKu_DH* grotto = tc_shiKuComp.Get();
    if (engine::Node* close = grotto ? grotto->obj_Close.Get() : nullptr) close->SetActive(false);
}

// ---- guide steps ----------------------------------------------------------------------

void LevelSceneMananger_DH::OnGuideStep(int navId, int step) {
    // The task may be unset, so the cases test ty before using its members; Tap and SetGiverBoxes
    // take null themselves.
    AT_IssueTask_TY_DH* ty = ty_issueTask.Get();
    AT_TriggerElement* tyGiver = ty ? ty->triggerEle.Get() : nullptr;
    switch (navId) {
        case 10:
            switch (step) {
                case 1:
                    // The quiz giver and the chest stop taking taps, so a stray touch during nav
                    // 10 does not start them.
                    SetGiverBoxes(aT_IssueTask_PB_DH.Get(), false);
                    if (AT_TaskBase_SFGX_DH* chest = aT_TaskBase_SFGX_DH.Get())
                        if (!chest->elementContent_baoxiang.empty())
                            SetBox(chest->elementContent_baoxiang[0].Get(), false);
                    break;
                case 8:
                    if (ty) ty->TaskManualTrigger();
                    break;
                case 10:
                    // The player may have opened the panel already, and then it is not opened a
                    // second time. Step 17 does the same for panel 0.
                    if (!isOpenTC_1) Click_OpenGamePanel(1);
                    if (AT_IssueTask_YGB_DH* tent2 = aT_IssueTask_YGB_DH.Get())
                        SetBox(tent2->eleContent_zhangpang2.Get(), false);
                    break;
                case 11:
                    if (ty) ty->HideChat();
                    break;
                case 16:
                    IsOpenHoeClick(false);
                    break;
                case 17:
                    if (!isOpenTC_0) Click_OpenGamePanel(0);
                    if (ty) SetBox(ty->eleContent_zhangpang1.Get(), false);
                    break;
                case 19:
                    if (ty) Tap(ty->ItemAt(0));
                    break;
                case 20:
                    // With the boxes off the player cannot tap the giver before step 21 does it in
                    // code.
                    SetGiverBoxes(ty, false);
                    break;
                case 21:
                    // The click is sent while the boxes are still off from step 20, and only then
                    // are they switched on again.
                    Tap(tyGiver);
                    SetGiverBoxes(ty, true);
                    // The souvenir's box goes off so that the tap on it comes from step 22, not
                    // from the player.
                    if (ty)
                        SetBox(ty->finishElement ? ty->finishElement->ElementContent() : nullptr,
                               false);
                    break;
                case 22:
                    if (ty) Tap(ty->finishElement.Get());
                    break;
                default:
                    break;
            }
            break;
        case 11:
            if (step == 9) {
                if (!isOpenTC_2) Click_OpenGamePanel(2);
                // The button goes 0.36 s after this step, even when the panel had been opened
                // earlier.
                PXUtils::TimeTween(kGrottoCloseHideDelay, {},
                                   engine::Guard(this, [this] { GrottoCloseButtonOff(); }))
                    .SetTarget(this);
            }
            break;
        case 13: {
            // Steps 8 and 10 to 15 collect the seven hidden items in order.
            static constexpr int kSteps[] = {8, 10, 11, 12, 13, 14, 15};
            // The place in kSteps is the index into specials: step 8 collects item 0, step 10 item
            // 1 and step 15 item 6. Step 9 matches nothing.
            for (int i = 0; i < 7; ++i)
                if (kSteps[i] == step) CollectGuideSpecial(i);
            break;
        }
        case 14: {
            AT_IssueTask_SJ_DH* sj = sj_issueTask.Get();
            AT_Task_0_FTPP_DH* ftpp = ftpp_issueTask.Get();
            if (step == 1) {
                if (sj) sj->ClickTriggerTask();
                if (ATMananger_DH* tasks = aTMananger_DH.Get()) tasks->InitAllTask();
            } else if (step == 2) {
                if (sj) sj->HideChat();
            } else if (step == 3) {
                // While isEnterDHThird is still unset, this call takes the guide-line branch of
                // the task. HideChat in step 4 can then return the bubble before its 10 s are
                // over.
                if (ftpp) ftpp->LimitTriggerShowStr();
            } else if (step == 4) {
                if (ftpp) ftpp->HideChat();
            }
            break;
        }
        default:
            break;
    }
}

QV_COMPONENT(LevelSceneMananger_DH);
