#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class Game3_BeiZiTC_GD;
class Game3_YinYueTC_YYJB_GD;

// The music room (slot 4): the closed door opens on a tap, the open door
// opens the room (panel 3). Once accepted, its first button opens the dial
// window; the solved dials bring the cups and bring the second button to
// life, whose cup window completes or fails the task.
class AT_Task04_YYJB_GD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task04_YYJB_GD>& f);

    static constexpr int kGameID = 3;

    // The frame's creation, then the two doors' taps: the room can be
    // visited before the task is accepted.
    void OnCreate() override;
    // The frame's trigger, then the dial button opens the dials.
    void TriggerTask() override;
    void ShowBeiZi();
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // Also a time-out: the room's buttons stop opening the windows.
    void CloseTask() override;

    engine::Handle<ElementContent> menDoor;
    engine::Handle<ElementContent> eleDoor;
    engine::Handle<Game3_YinYueTC_YYJB_GD> YYJBTC;
    engine::Handle<engine::Button> btn_OpenYYJB;
    engine::Handle<Game3_BeiZiTC_GD> beiziTC;
    engine::Handle<engine::Button> btn_OpenBeizi;
    engine::Handle<engine::Node> obj_Beizi;

private:
    void ButtonsOff();
};
