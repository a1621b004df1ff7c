#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class AT_IssueTask_MGW_NMG;

// Inner Mongolia's task item: its task may set its line, and its bubble has
// a colour of its own and its authored chat offset. A sand slider's slide
// animation reports its arrival through the "CheckResult" event on this
// item's node.
class AT_TaskItem_NMG : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_NMG>& f);

    void OnCreate() override;

    // A second entry to the tap's line, for tasks and scene bindings.
    virtual void ClickChat() override { OnClickChat(); }
    void SetColorType(int val) { _colorType = val; }
    void InitStr(const std::string& str) { chatStr = str; }
    // The sand-slide task that owns this slider.
    void InitData(AT_IssueTask_MGW_NMG* comp);
    // The slide has arrived: passed on to the owning task (none: ignored).
    void CheckResult();

    engine::Handle<AT_IssueTask_MGW_NMG> taskComp;
    int _colorType = 0;

protected:
    int BubbleColorType() const override { return _colorType; }
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
