#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// Inner Mongolia's task item: its task may set its line, and its bubble has
// a colour of its own and its authored chat offset.
class AT_TaskItem_NMG : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_NMG>& f) {
        f.Base<AT_TaskItem_Colored>();
        f.Field("_colorType", &AT_TaskItem_NMG::_colorType);
    }

    // A second entry to the tap's line, for tasks and scene bindings.
    virtual void ClickChat() { OnClickChat(); }
    void SetColorType(int val) { _colorType = val; }
    void InitStr(const std::string& str) { chatStr = str; }

    int _colorType = 0;

protected:
    int BubbleColorType() const override { return _colorType; }
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
