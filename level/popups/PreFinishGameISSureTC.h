#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/popups/PopupShell.h"

// The end button's confirmation: end now and harvest what is complete. In
// delegation find mode it confirms an early return instead, and its confirm
// button runs the caller's action once the pop-up has closed.
//
// Template: <root> PreFinishGameISSureTC; children "main" (with txt_Get and
// the buttons obj_Get, obj_Sure, obj_Back) and "zhezhao". obj_Sure's Button
// gets its handler when the find-mode form opens.
class PreFinishGameISSureTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PreFinishGameISSureTC>& f);

    static constexpr int kQuestionTextID = 20028;
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kHarvestCloseSeconds = 0.1f;

    void OnCreate() override;

    // The bar's end button, always type 0: the harvest question (dynamic
    // text 20028) with the harvest button.
    void OpenWindow(int type);
    // Find mode's early return: the question `str` with confirm and back.
    void OpenWindow(std::function<void()> closeAction, std::string str);
    // Harvest: closes and ends the level early at once.
    void Z_BtnCLick_ShouHuo();
    // Back: closes.
    void Z_BtnClick_CloseWindow();
    // Confirm (find mode): closes, then runs closeAction.
    void CloseWindow();
    // Shown and not closing: the buttons answer.
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Text> txt_Get;
    engine::Handle<engine::Node> obj_Get;
    engine::Handle<engine::Node> obj_Sure;
    engine::Handle<engine::Node> obj_Back;
    std::function<void()> closeAction;

private:
    void Show();
    // Scales the panel out, then hides it and runs `after`.
    void Close(float seconds, std::function<void()> after);

    popup::Shell shell_{*this, main, zhezhao};
};
