#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/popups/PopupShell.h"

// Try again after a rewarded ad (type 11, the city id as ad id) or give up.
// While it concerns a task (souID other than -1) that task's slot countdown
// is paused; a retry resumes it, giving up leaves it paused for the caller's
// give-up to end the task. A failed ad leaves the question open.
//
// Template: <root> GameAgainTC; children "main" (with txt_StringInfo, obj_Ad
// and obj_Close) and "zhezhao".
class GameAgainTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<GameAgainTC>& f);

    static constexpr int kAdType = 11;
    static constexpr float kScaleSeconds = 0.2f;

    void OnCreate() override;

    // The question is dynamic text `infoIndex`, in that text's font.
    void OpenWindow(std::function<void()> continueAc, std::function<void()> closeAc, int infoIndex,
                    int souID);
    // A literal question; the font is left as it is.
    void OpenWindow(std::function<void()> continueAc, std::function<void()> closeAc,
                    std::string info, int souID);
    void Z_Btnclick_ClickAD();
    void Z_BtnClick_CLoseWindow();
    // Shown and not closing: the buttons answer.
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Text> txt_StringInfo;
    engine::Handle<engine::Node> obj_Ad;
    engine::Handle<engine::Node> obj_Close;
    std::function<void()> closeAC;
    std::function<void()> continueAc;
    int souID = -1;

private:
    void Open(std::function<void()> cont, std::function<void()> close, int id);
    void Close(bool retry);

    popup::Shell shell_{*this, main, zhezhao};
    // Bumped by every opening, so an ad answer for an earlier question is dropped.
    int openCount_ = 0;
};
