#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The sign-in window's button: one action at a time, and a "get" look that
// turns into the "finished" look once today is signed.
class SignInBtn : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SignInBtn>& f);

    void OnCreate() override;
    // Every listener is replaced by `action`; an empty `info` keeps the label.
    void SetBtnState(std::function<void()> action, const std::string& info);
    void ShowFinishBtn();
    void SetFont(const std::string& font);

    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Text> txt_Info;
    engine::Handle<engine::Node> obj_Get;
    engine::Handle<engine::Node> obj_Finish;
};
