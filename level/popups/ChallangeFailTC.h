#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

// The failure banner of a mini-game: fades in (0.3 s) with the reason, then
// plays its seal-stamp flip-book; from 2 s after opening the player may close
// it (fade-out 0.1 s), which hides it and runs the callback. While it
// concerns a task (souID other than -1) that task's slot countdown is paused.
// Opening it again while it shows replaces the callback and restarts the 2 s.
//
// Template: <root> ChallangeFailTC; child "mainObj" with "mainObj/show/shibai"
// (the fade group); obj_Feng (the frames), txt_reason and obj_ClickClose
// authored.
class ChallangeFailTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ChallangeFailTC>& f);

    static constexpr float kCloseAfter = 2.0f;
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kFadeOutSeconds = 0.1f;

    void OnCreate() override;

    // The reason is dynamic text `infoIndex`, in that text's font.
    void OpenWindow(std::function<void()> callback, int infoIndex, int souID);
    // A literal reason; the font is left as it is.
    void OpenWindow(std::function<void()> callback, std::string info, int souID);
    // The close control's action; ignored until closing is allowed.
    void CloseWindw();
    // Seconds the current flip-book frame is shown.
    float BaseIndexRetrunTime() const;
    bool IsOpen() const;

    std::vector<engine::Handle<engine::Node>> obj_Feng;
    engine::Handle<engine::Text> txt_reason;
    engine::Handle<engine::Node> obj_ClickClose;
    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::UiGroup> group;
    std::function<void()> callback;
    int index = 0;
    bool isCanClose = false;

private:
    void Open(std::function<void()> cb, int souID);
    void PlayFrame();
    void StopFrames();

    engine::Tween fade_;
    engine::Tween closeTimer_;
    engine::Tween frame_;
};
