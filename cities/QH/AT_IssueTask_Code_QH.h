#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_IssueTask.h"

class KeypadPanel_QH;

// A Qinghai giver task that ends in a keypad panel reached through a hint
// bubble in the scene: once given, the bubble opens (at once, or when the
// signal machine says so) and its tap opens the panel; the right code wins,
// giving up fails the task. The signal machine and the bubble code are
// this base with their code and panel.
class AT_IssueTask_Code_QH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_Code_QH>& f);

    static constexpr float kBubbleSeconds = 0.3f;

    void OnCreate() override;
    void ClickTriggerEle() override;
    void ShowPaopao();
    void ClosePaopao();
    virtual void WinAction();
    virtual void FailAction();

    engine::Handle<engine::Node> paopao;
    engine::Handle<::ElementContent> paopaoBtn;
    // The panel, described by each task under its layout's name.
    engine::Handle<KeypadPanel_QH> keypad;
    bool isPaopaoShowing = false;

protected:
    virtual std::vector<int> RightRes() const = 0;
    virtual int PanelID() const = 0;
    // The task was just given (its bubble has started).
    virtual void OnGiven() { ShowPaopao(); }
};
