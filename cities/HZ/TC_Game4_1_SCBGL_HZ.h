#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskItem.h"

class AT_TaskBase_SCBGL_HZ;
class AT_TriggerElement_SCBGL_HZ;

// Stage 1 of the chain: once its giver has been tapped, the item circling
// its path of eight markers can be caught; the stairs then open stage 2
// (panel 5). Finished on an earlier visit, it opens in its finished look.
class TC_Game4_1_SCBGL_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_1_SCBGL_HZ>& f);

    static constexpr int kNext = 5;
    static constexpr int kGiverLine = 1822;
    static constexpr int kCaughtLine = 1823;
    static constexpr float kLapSeconds = 4;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void ClickStairs();
    void MoveFeitou();
    // The finished look of a chain climbed before this visit.
    void ShowFinished();

    engine::Handle<AT_TaskBase_SCBGL_HZ> aT_TaskBase_SCBGL_HZ;
    engine::Handle<AT_TriggerElement_SCBGL_HZ> triggerEle;
    engine::Handle<AT_TaskItem> taskItem;
    engine::Handle<engine::Node> feitou;
    engine::Handle<engine::Node> stairs;
    std::vector<engine::Handle<engine::Node>> posTran;

    std::vector<engine::Vec3> posV3;
    bool isCanStart = true;
    bool isOnlyOne = true;
    bool isTrigger = false;
    bool isCaught = false;

private:
    void ClickGiver();
    void Catch();
    engine::Tween tween;
};
