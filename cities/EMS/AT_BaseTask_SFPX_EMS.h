#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The Buddha light: it comes up now and then for a short while, with its own
// looping sound, and a tap on it while it shows takes the souvenir. No giver
// and no items; a finished slot never lights it.
class AT_BaseTask_SFPX_EMS : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_BaseTask_SFPX_EMS>& f);

    static constexpr const char* kSound = "Foguang_Show_EMS";
    // Whole seconds, upper bounds excluded: dark 20..59, lit 5..29.
    static constexpr int kDarkMin = 20, kDarkEnd = 60;
    static constexpr int kLitMin = 5, kLitEnd = 30;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void InitTask() override;

    // The light comes up or goes out, and the next wait is drawn.
    void Switch();
    // The tap on the light.
    void ClickLight();
    bool IsLit() const;

    engine::Handle<engine::Node> buddhaLight;
    engine::Handle<ElementContent> button;
    bool isComplete = true;  // until an unfinished slot starts the task
    float time = 0;          // seconds to the next switch

private:
    void SetLight(bool on);
    // Stops the light's looping sound if it plays.
    void StopLoop();
    bool soundOn_ = false;  // the light's sound holds the loop channel
};
