#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Try again (after a rewarded ad of type 11) or give up. Least form for now:
// show and hide without the scale animation.
//
// Template: <root> GameAgainTC; children "main" (with txt_StringInfo, obj_Ad
// and obj_Close) and "zhezhao".
class GameAgainTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<GameAgainTC>& f) {
        f.Field("main", &GameAgainTC::main);
        f.Field("zhezhao", &GameAgainTC::zhezhao);
        f.Field("txt_StringInfo", &GameAgainTC::txt_StringInfo);
        f.Field("obj_Ad", &GameAgainTC::obj_Ad);
        f.Field("obj_Close", &GameAgainTC::obj_Close);
    }

    void OnCreate() override;

    void OpenWindow(std::function<void()> continueAc, std::function<void()> closeAc, int infoIndex,
                    int souID);
    void OpenWindow(std::function<void()> continueAc, std::function<void()> closeAc,
                    std::string info, int souID);
    void Z_Btnclick_ClickAD();
    void Z_BtnClick_CLoseWindow();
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
};
