#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_8_HHL;

// The view (panel 8, slot 8): no game of its own; from its task's
// completion until the souvenir is taken it refuses to close (toast 3108,
// touches passing).
class Game8_AT8_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game8_AT8_HHL>& f);

    static constexpr int kHeldText = 3108;

    Game8_AT8_HHL();

    void OnCreate() override;
    void CloseWindow() override;
    // The task's completion: held open until the souvenir is taken.
    void TaskFinish();

    engine::Handle<AT_8_HHL> task;
    bool isSucGet = true;

protected:
    AT_TaskBase* PanelTask() const override;
};
