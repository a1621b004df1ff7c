#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_NJSHT_HB;

// Panel 5, the restaurant: its giver, customers and table places stand in
// it. Opened before the task is given, the customers only talk and the
// dishes take no taps.
class Game5_NJSHT_HB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game5_NJSHT_HB>& f);

    Game5_NJSHT_HB();

    void OpenGameWindow(std::function<void()> action) override;

    // The task completed at the level's start (every customer served on
    // earlier visits).
    bool isCompleted = false;
    engine::Handle<AT_IssueTask_NJSHT_HB> aT_IssueTask_NJSHT_HB;

protected:
    AT_TaskBase* PanelTask() const override;
};
