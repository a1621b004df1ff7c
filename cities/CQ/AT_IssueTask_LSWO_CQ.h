#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_LSWO_CQ;
class BaseGamePanel;
class LevelSceneMananger_CQ;

// The wandering figure (slot 4): it shows at six places in turn (task items
// 1 to 6); each find plays its "danchu" and, 1.5 s later, moves it on and
// stores the count in the level record, so a later visit resumes. After the
// sixth the giver shows; the accepted tap has item 0 speak (text 2608) and
// 2 s later the request, whose end opens the chase panel (gameID 4). Later
// giver taps open the panel again.
class AT_IssueTask_LSWO_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LSWO_CQ>& f);

    static constexpr int kSlot = 4;
    static constexpr int kGameID = 4;
    static constexpr int kPlaces = 6;
    static constexpr int kSpeechText = 2608;
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kRequestDelay = 2.0f;
    static constexpr const char* kFindAnimation = "danchu";

    void InitTask() override;
    void ClickTriggerEle() override;
    // Item 0 alone takes taps; the figure's places wait hidden.
    void InitATItem() override;
    // Item 0 says text 2608; nothing is counted.
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    void InitLSWO();
    // A find of the figure at task item `clickIndex`.
    void ClickToFade2(int clickIndex);
    // The same over the wuliannan objects (bound in a scene that uses them).
    void ClickToFade();
    void StopWords();
    void ChangeSpi(int index);
    void ChangeSpi2(int index);

    engine::Handle<BaseGamePanel> game4_LSWO_CQ;
    std::vector<engine::Handle<engine::Node>> wuliannan;
    std::vector<engine::Handle<engine::SkeletonPlayer>> guaiwuSpi;
    engine::Handle<engine::Node> trigger;
    engine::Handle<AT_TaskItem_LSWO_CQ> aT_TaskItem_LSWO_CQ;
    engine::Handle<LevelSceneMananger_CQ> control;
    bool isTriggerTask = false;
    int findTimes = 0;
    int findData = 0;
    std::string s;

private:
    void OpenPanel();
    void Found(int next);
    void SaveCount();
    void ShowRequest();
};
