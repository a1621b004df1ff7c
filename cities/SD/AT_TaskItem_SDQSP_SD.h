#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class ATTriggerChatModel;

// A contestant of the riddle contest: answers in the bubble style its task
// gives it, on its own side.
class AT_TaskItem_SDQSP_SD : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_SDQSP_SD>& f);

    void ChangeDialog() { colorIndex = 1; }
    void ShowDialog() { OnClickChat(); }
    // A task bubble of its own with `text` for 4 s, its lines `strLimit`
    // long (kept for the scene; the contest does not use it).
    void ShowTaskDialog(const std::string& text);

    int colorIndex = 0;
    engine::Handle<ATTriggerChatModel> chatModel;

protected:
    int BubbleColorType() const override { return colorIndex; }
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
