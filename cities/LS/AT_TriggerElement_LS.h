#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TriggerElement.h"

class ATTaskRewardModel;
class AT_TaskBase;

// A character of the train scene with task marks: the giver inside the
// panel, and the one who hands over the souvenir at the end.
class AT_TriggerElement_LS : public AT_TriggerElement {
public:
    static void Describe(engine::Fields<AT_TriggerElement_LS>& f);

    void HideMark();
    // Holds out `task`'s souvenir in a reward bubble at once.
    void ShowRewardPanel(AT_TaskBase& task);
    void CloseRewardPanelCallBack();

    engine::Handle<ATTaskRewardModel> model2;
};
