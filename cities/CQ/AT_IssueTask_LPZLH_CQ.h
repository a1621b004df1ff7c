#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// The delivery man who cannot reach his customer: his first accepted tap
// grows his speech bubble, whose tap (ClickOpenPanel, bound in the scene)
// opens the keypad (gameID 3). The first giver tap after that shows the
// bubble again; later ones replay the request. The keypad's win runs his
// delivery (WinFunc).
class AT_IssueTask_LPZLH_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LPZLH_CQ>& f);

    static constexpr int kGameID = 3;
    static constexpr float kBasketSpeed = 0.2f;  // units a second
    static constexpr float kLineGap = 0.05f;

    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    // The bubble grows in (0.3 s, local y to 0).
    void ShowPaoPao();
    // The bubble's taps go and it shrinks away (0.3 s).
    void ClosePaopao();
    // The delivery: the man and his basket change, the basket goes to `end`
    // while the route's lines show one by one; on arrival the success
    // pop-up, then the completion and the empty basket.
    void WinFunc();
    void ClickOpenPanel();

    engine::Handle<engine::Node> paopao;
    engine::Handle<engine::SpriteRenderer> waimaiyuan;
    engine::Handle<engine::SpriteRenderer> lanzi;
    engine::SpritePtr waimaiyuanb;
    engine::SpritePtr shiwu;
    engine::SpritePtr konglanzi;
    engine::Handle<engine::Node> end;
    std::vector<engine::Handle<engine::Node>> xians;
    bool isTriggerTask = false;
    int clickTimes = 0;

protected:
    void OnTriggerGranted() override;
};
