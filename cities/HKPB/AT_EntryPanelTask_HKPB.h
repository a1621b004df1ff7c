#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_IssueTask.h"

// A Hukou waterfall giver task whose game stands in a panel that a scene
// element of its own opens, before or after acceptance, until the task is
// over (isOver). Its giver stands in that panel: the acceptance starts the
// panel's game (BaseGamePanel::OnTaskArmed), and any closing of the task
// stops it (OnTaskTimeOut), so the game ends with its task.
class AT_EntryPanelTask_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_EntryPanelTask_HKPB>& f);

    void InitTask() override;
    void InitATItem() override;
    void CloseTask() override;
    // The entry element's tap.
    void ClickEntry();

    BaseGamePanel* Panel() const { return panel.Get(); }

    // Each city task declares these under its own field names.
    engine::Handle<::ElementContent> entry;
    engine::Handle<BaseGamePanel> panel;
    bool isOver = false;

protected:
    explicit AT_EntryPanelTask_HKPB(int gameID) : gameID_(gameID) {}

private:
    int gameID_;
};
