#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task5_JYZJ_XA;

// The frame of the martial-arts duel (gameID 4): the duel itself is its
// task's; the panel only refuses to close (toast 2824) while isCanClose is
// off, which its task keeps off from the last right answer to the taking
// of the souvenir.
class Game4_JYZJ_XA : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game4_JYZJ_XA>& f);

    void OnCreate() override;
    void CloseWindow() override;

    bool isCanClose = true;
    engine::Handle<AT_Task5_JYZJ_XA> task;  // the duel, which sets isCanClose

protected:
    AT_TaskBase* PanelTask() const override;
};
