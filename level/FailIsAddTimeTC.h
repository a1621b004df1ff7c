#pragma once

#include <deque>
#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// A task's countdown ran out: offers more time for a rewarded ad (type 9) or
// accepts the failure; tasks that run out meanwhile wait in a queue, each
// answered on its own. Least form for now: show and hide without the scale
// animations and sounds.
//
// Template: <root> FailIsAddTimeTC; children "main" (with obj_Suc, obj_Fail,
// img_HeadIcon and the two buttons) and "zhezhao".
class FailIsAddTimeTC : public engine::Behaviour {
public:
    using EndFn = std::function<void(bool)>;

    static void Describe(engine::Fields<FailIsAddTimeTC>& f) {
        f.Field("main", &FailIsAddTimeTC::main);
        f.Field("zhezhao", &FailIsAddTimeTC::zhezhao);
        f.Field("obj_Suc", &FailIsAddTimeTC::obj_Suc);
        f.Field("obj_Fail", &FailIsAddTimeTC::obj_Fail);
        f.Field("img_HeadIcon", &FailIsAddTimeTC::img_HeadIcon);
    }

    void OnCreate() override;

    // `endAC` gets true when time was added, false when the task failed.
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
    void CloseWindow();
    void ShowHead();
};
