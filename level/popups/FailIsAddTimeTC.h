#pragma once

#include <deque>
#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/popups/PopupShell.h"

// A task's countdown ran out: offers more time for a rewarded ad (type 9,
// the absolute souvenir id as ad id) or accepts the failure. Tasks that run
// out while an offer shows wait in a queue and are offered one after another,
// each answered on its own.
//
// Template: <root> FailIsAddTimeTC; children "main" (with obj_Suc, obj_Fail,
// img_HeadIcon and the two buttons) and "zhezhao".
class FailIsAddTimeTC : public engine::Behaviour {
public:
    using EndFn = std::function<void(bool)>;

    static void Describe(engine::Fields<FailIsAddTimeTC>& f);

    static constexpr int kAdType = 9;
    static constexpr float kScaleSeconds = 0.2f;

    void OnCreate() override;

    // Offers time for the task of slot `souID`; `endAC` gets true when time
    // was added, false when the task failed.
    void OpenFallWindow(EndFn endAC, int souID);
    void ClickSeeAdv();
    void Z_BtnClick_CloseWindow();

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Node> obj_Suc;
    engine::Handle<engine::Node> obj_Fail;
    engine::Handle<engine::Image> img_HeadIcon;
    int souID = -1;
    EndFn endAC;
    std::deque<int> failQueen;
    std::deque<EndFn> failACQueen;
    bool isOpen = false;

private:
    // Answers the task on show and moves on to the next one, or closes.
    void CloseWindow();
    void ShowHead();

    popup::Shell shell_{*this, main, zhezhao};
    // Bumped by every offer shown, so an ad answer for an earlier offer is dropped.
    int offerCount_ = 0;
};
