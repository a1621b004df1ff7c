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

// The failure banner of a mini-game. Least form for now: it pauses the
// task's slot countdown (souID -1: none), shows the reason, allows closing
// 2 s after opening, and on close hides and runs the callback; the fades and
// the seal-stamp flip-book come with the full pop-up.
//
// Template: <root> ChallangeFailTC; child "mainObj" with "mainObj/show/shibai"
// (the fade group); txt_reason and obj_ClickClose authored.
class ChallangeFailTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ChallangeFailTC>& f) {
        f.Field("obj_Feng", &ChallangeFailTC::obj_Feng);
        f.Field("txt_reason", &ChallangeFailTC::txt_reason);
        f.Field("obj_ClickClose", &ChallangeFailTC::obj_ClickClose);
    }

    static constexpr float kCloseAfter = 2.0f;

    void OnCreate() override;

    // The reason is dynamic text `infoIndex`.
    void OpenWindow(std::function<void()> callback, int infoIndex, int souID);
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
    engine::Tween closeTimer_;
};
