#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The luck task (a giver task despite its name): once the giver has granted
// it, one tap on click_button decides, with the draw of the last giver tap:
// 7 in 10 lose (the task fails for this visit and `content` floats away),
// 3 in 10 win (the souvenir rises out of the button, then the giver holds
// the reward).
class AT_BaseTask_LHCTX_HGSPB : public AT_IssueTask {
public:
    static constexpr int kLosingDraws = 7;  // of 10
    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeAngle = -10.0f;
    static constexpr float kFloatAwayY = 5.6f;  // world height
    static constexpr float kFloatAwaySeconds = 4.0f;
    static constexpr float kRiseStartX = -3.2f;  // the souvenir's local place
    static constexpr float kRiseStartY = 6.56f;
    static constexpr float kRiseEndY = 5.58f;
    static constexpr float kRiseSeconds = 0.8f;

    static void Describe(engine::Fields<AT_BaseTask_LHCTX_HGSPB>& f);

    // The base giver tap; once the task is granted every giver tap draws the
    // outcome anew and (again) binds the result tap.
    void ClickTriggerEle() override;
    // The one result tap.
    void ResultAction();

    engine::Handle<::ElementContent> click_button;
    engine::Handle<engine::Node> content;  // floats away on a loss
    bool isOver = false;
    int randomValue = 0;  // 0..9; below kLosingDraws loses

private:
    void OnResultTap();
    void Lose();
    void Win();
};
