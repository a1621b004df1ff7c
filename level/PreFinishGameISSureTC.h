#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The end button's confirmation. Least form for now: show and hide without
// the scale animations; the harvest button ends the level early.
//
// Template: <root> PreFinishGameISSureTC; children "main" (with txt_Get and
// the buttons obj_Get, obj_Sure, obj_Back) and "zhezhao".
class PreFinishGameISSureTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PreFinishGameISSureTC>& f) {
        f.Field("main", &PreFinishGameISSureTC::main);
        f.Field("zhezhao", &PreFinishGameISSureTC::zhezhao);
        f.Field("txt_Get", &PreFinishGameISSureTC::txt_Get);
        f.Field("obj_Get", &PreFinishGameISSureTC::obj_Get);
        f.Field("obj_Sure", &PreFinishGameISSureTC::obj_Sure);
        f.Field("obj_Back", &PreFinishGameISSureTC::obj_Back);
    }

    void OnCreate() override;

    // Type 0: the harvest question (dynamic text 20028).
    void OpenWindow(int type);
    // Find mode's early return: the confirm button stores closeAction and
    // closes.
    void OpenWindow(std::function<void()> closeAction, std::string str);
    void Z_BtnCLick_ShouHuo();
    void Z_BtnClick_CloseWindow();
    void Z_BtnClick_Sure();
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Text> txt_Get;
    engine::Handle<engine::Node> obj_Get;
    engine::Handle<engine::Node> obj_Sure;
    engine::Handle<engine::Node> obj_Back;
    std::function<void()> closeAction;

private:
    std::function<void()> pendingClose_;
};
