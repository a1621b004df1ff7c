#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/LevelSceneMananger.h"

class ATMananger_DH;
class TC_Game3_ShiKu_DH;
class AT_IssueTask_TY_DH;
class AT_IssueTask_SJ_DH;
class AT_Task_0_FTPP_DH;
class TC_Game1_ZhangPeng1_DH;
class AT_TaskBase_SFGX_DH;
class AT_IssueTask_PB_DH;
class AT_IssueTask_YGB_DH;
class CollectElement_Newguide;
class AT_IssueTask;

// The first city's level manager. The first three visits are the new-player
// guide's: this manager picks the visit's nav, holds the tasks and panels the
// guide drives, and starts the guide's sub-phases when those tasks end.
// Without a guide manager every guide step is skipped and the city plays as
// an ordinary level.
class LevelSceneMananger_DH : public LevelSceneMananger {
public:
    // Out of line: the fields' classes are only declared here.
    static void Describe(engine::Fields<LevelSceneMananger_DH>& f);

    static constexpr float kTapLockSeconds = 2.0f;

    // Counts the visit, opens scene taps after 2 s (not at once), then
    // StartGuide. Also listens to the guide's step starts while alive.
    void OnStart() override;
    void OnDestroy() override;

    // The visit's nav by the saved guide flags.
    void StartGuide();
    // The grotto sub-phase of the first visit; every souvenir-got pop-up
    // calls it when it closes.
    void StartSCTSGuide() override;
    // 0.5 s after the grotto panel closed.
    void StartGuide16();
    // After the third visit's task completed.
    void StartGuideSuccSJ();
    // After the third visit's souvenir was taken: the quiz giver answers
    // taps again 0.1 s later.
    void TaskGotSJ();
    // The third visit's task closed without success, or nav 17 ended.
    void StartGuideEndSJ();
    // The collection bar is complete (after the settlement started).
    void StartGuideCompleteCollect() override;
    // The skip offer confirmed: every unfinished slot but the guide's own.
    void ResumeAllSettingWithNewGuide() override;
    // Opens the panel, then records gameIDs 0 to 2 as opened this scene.
    void Click_OpenGamePanel(int gameID) override;
    // The guide collects specials[idx] as a tap would.
    void CollectGuideSpecial(int idx);
    // The first tent's hidden-item button on or off.
    void IsOpenHoeClick(bool isOpen);

    // The city's calls at the start of a guide step (before its delay).
    void OnGuideStep(int navId, int step);

    engine::Handle<ATMananger_DH> aTMananger_DH;
    engine::Handle<TC_Game3_ShiKu_DH> tc_shiKuComp;
    engine::Handle<AT_IssueTask_TY_DH> ty_issueTask;  // slot 6
    engine::Handle<AT_IssueTask_SJ_DH> sj_issueTask;  // slot 13
    engine::Handle<AT_Task_0_FTPP_DH> ftpp_issueTask;
    engine::Handle<TC_Game1_ZhangPeng1_DH> tc_zhangPengComp;
    engine::Handle<AT_TaskBase_SFGX_DH> aT_TaskBase_SFGX_DH;
    engine::Handle<AT_IssueTask_PB_DH> aT_IssueTask_PB_DH;
    engine::Handle<AT_IssueTask_YGB_DH> aT_IssueTask_YGB_DH;
    std::vector<engine::Handle<CollectElement_Newguide>> specials;  // 0..6
    // Per scene: panels 0, 1, 2 opened; the FTPP guide line shown.
    bool isOpenTC_0 = false;
    bool isOpenTC_1 = false;
    bool isOpenTC_2 = false;
    bool isClickFTPP = false;

private:
    // Box colliders of a giver's element and of its head icon.
    static void SetGiverBoxes(AT_IssueTask* task, bool on);
    void GrottoCloseButtonOff();
};
