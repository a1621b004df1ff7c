#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

class BaseGamePanel;

// The knife grid's task (no giver): a scene element opens the grid panel
// (gameID 1) while the slot is unfinished; the solved grid shows the
// souvenir in the scene, and taking it takes a bar slot.
class AT_BaseTask_MGD_NMG : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_BaseTask_MGD_NMG>& f);

    static constexpr int kGameID = 1;

    void OnStart() override;
    void InitTask() override;
    void TaskSuccess();

    engine::Handle<BaseGamePanel> panelComp;
    engine::Handle<::ElementContent> button;
    // Solved, or finished in an earlier visit (InitTask never runs then).
    bool isSucc = true;

private:
    void ClickButton();
    void ShowButtonSprite(bool shown);
};
