#pragma once

#include <functional>

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/IElmement.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The clock giver: the clock in the scene opens the clock panel (gameID 5)
// at any time; setting it to eight makes two water jets spray and the vats
// appear, and while the task runs a prop then waits whose tap completes it.
class AT_IssueTask_THYW_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_THYW_TWG>& f);

    static constexpr int kGameID = 5;
    static constexpr float kScrambleAfter = 0.5f;
    static constexpr float kSpraySeconds = 3;
    static constexpr float kVatFadeSeconds = 0.5f;

    void OnCreate() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskTimeOut() override;
    void CloseTask() override;

    void ClickZhong();
    void GetPorp();
    // The clock's solution: the water sprays; `scramble` sets the clock
    // anew 0.5 s later.
    void SprayWater(std::function<void()> scramble);

    engine::Handle<BaseGamePanel> tC_Game4_THYW_TWG;
    engine::Handle<engine::SpriteRenderer> gang;
    engine::Handle<engine::SpriteRenderer> gang2;
    engine::Handle<IElmement> prop;
    engine::Handle<IElmement> zhong;  // the clock in the scene
    std::vector<engine::Handle<engine::Node>> sprays;

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }

private:
    void ClosePanel();
    void ShowSprays(bool shown);
};
