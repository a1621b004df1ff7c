#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskItem.h"

class ATTriggerChatModel;

// A person of the answer task: its question in a bubble of its own, its
// answer bubbles fading in beside it (taps only once shown).
class AT_TaskItem_JDHCB_SH : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_JDHCB_SH>& f);

    static constexpr float kFade = 1;
    static constexpr float kHold = 9999999;

    void ShowTaskDialog();
    void ShowPaoPao();
    void ClosePaoPao();
    void CloseTaskDialog();

    std::string taskDialog;
    std::vector<engine::Handle<::ElementContent>> btns;
    // Which answer bubble is right; its tap answers, the others fail.
    int rightBtn = 0;
    engine::Handle<ATTriggerChatModel> chatModel;
};
