#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TaskItem.h"

// A blinking find: once its task is given it fades out of view and back in
// every 7 s, and takes taps only while in view (and during the first 7 s).
// A found item stays gone: no later blink shows it or opens its tap box.
class AT_TaskItem_JZY_YCL : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_JZY_YCL>& f);

    static constexpr float kBlinkSeconds = 7.0f;
    static constexpr float kFadeSeconds = 1.0f;

    // The first look: in view or not, the tap box off either way.
    void OnStart() override;

    // Starts the blinking: the first blink 7 s from now, then every 7 s.
    void IsActive();
    // One blink: out of view when in view, else back in; isShow flips.
    void ShowAndHide();
    // Found: the blinking no longer shows the item or opens its tap box.
    void MarkFound();
    // No further blinks (the task has ended).
    void StopBlink();

    bool IsFound() const { return isFound_; }
    bool IsBlinking() const { return blinking_; }
    // The picture's opacity (0 without a picture).
    float Alpha();

    bool isShow = true;  // in view now; flips at every blink

private:
    void SetAlpha(float a);
    void SetBox(bool on);
    void FadeTo(float a);
    void ScheduleBlink();

    bool isFound_ = false;
    bool blinking_ = false;
    engine::Tween timer_;
    engine::Tween fade_;
};
