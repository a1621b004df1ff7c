#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/tasks/AT_PanelGameTask.h"

class AT_TaskItem_YSJXD_HYS;

// The colour tap game, played in its host panel: the lights flash at random;
// ten taps on lights in colour 1 win, one tap on colour 0 loses the attempt.
// The host stays shut, its close button hidden, from the start of the game
// (not only from the completion) until the souvenir is taken (a refused one
// keeps it so) or the player gives up.
class AT_IssueTask_YJSXD_HYS : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YJSXD_HYS>& f);

    static constexpr int kHits = 10;
    static constexpr int kFailText = 1122;
    static constexpr int kAgainText = 1123;

    AT_IssueTask_YJSXD_HYS();

    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    // A give-up or a timed-out slot: the lights stop and the panel may close.
    void CloseTask() override;

    void GameAgain();
    void CloseGame();
    void Skip() override;

    int count = 0;
    engine::Handle<engine::Node> scoreObj;
    engine::Handle<engine::Text> score;

    // The lights are playing: taps count. Lights still fading after a stop
    // take no taps, so an ended attempt ends once.
    bool IsPlaying() const { return isPlaying_; }

protected:
    void OnArmed() override;

private:
    AT_TaskItem_YSJXD_HYS* Light(int i) const;
    void PlayAll();
    void StopAll();
    void ShowScore();
    void ShowSkip(bool on);

    bool isPlaying_ = false;
};
