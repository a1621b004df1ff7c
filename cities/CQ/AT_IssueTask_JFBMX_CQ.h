#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The light code: once the giver's request is accepted, the light switch
// plays the code on the lamp (short and long flashes, `password`: 1 long)
// and the trigger opens the code panel (gameID 5). Both fall silent when
// the task ends.
class AT_IssueTask_JFBMX_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JFBMX_CQ>& f);

    static constexpr int kGameID = 5;
    static constexpr int kSymbols = 7;
    // The lamp goes to 255: it is fully lit at once (any alpha above 1 is).
    static constexpr float kLitAlpha = 255;
    static constexpr float kOffAlpha = 0.01f;

    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    // Plays the code once; ignored while it plays.
    void ClickSwitch();
    // Seconds the whole code takes: 0.2 s a flash and the pauses after it.
    static float CodeSeconds();

    engine::Handle<::ElementContent> lightSwitch;
    engine::Handle<::ElementContent> trigger;
    engine::Handle<engine::SpriteRenderer> lights;
    std::vector<int> password{0, 0, 0, 1, 0, 1, 0};  // 1: a long flash
    bool isTriggerTask = false;                      // the code is playing
    bool isShowSkip = false;

protected:
    void OnTriggerGranted() override;

private:
    void Silence();
    static float PauseAfter(int i) { return i < 2 ? 0.8f : 1.5f; }

    engine::Sequence code_;
};
