#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;
class Game1_JGGG_Tips_CQ;

// The hotpot cook behind a closed window: the window opened (OpenDoor, bound
// in the scene) shows him; his first accepted tap loads the tips bar's
// labels and has the hotpot panel draw its targets (OnTaskArmed); every
// later tap while the game runs opens the panel (gameID 1) and replays the
// request.
class AT_IssueTask_JGGG_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JGGG_CQ>& f);

    static constexpr int kGameID = 1;

    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // The window fades (0.2 s), its tap box goes off and the cook shows.
    void OpenDoor();

    engine::Handle<BaseGamePanel> game1_JGGG_Manager_CQ;
    engine::Handle<Game1_JGGG_Tips_CQ> game1_JGGG_Tips_CQ;
    engine::Handle<engine::SpriteRenderer> chuanghu1guan;
    engine::Handle<engine::Node> trigger;
    bool isTriggerTask = false;

protected:
    void OnTriggerGranted() override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;
};
