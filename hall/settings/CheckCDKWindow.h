#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The wait while a gift code is checked: a line whose trailing full stops
// grow from none to three and start again, one step per changeTime.
class CheckCDKWindow : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CheckCDKWindow>& f);

    void Show();
    void Hide();
    void OnUpdate() override;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Text> txt_Info;
    const std::vector<std::string> info = {"兑换码校验中,请稍等", "兑换码校验中,请稍等。",
                                           "兑换码校验中,请稍等。。", "兑换码校验中,请稍等。。。"};
    bool isOpenTC = false;
    int index = 0;
    float changeTime = 0.45f;
    float nowTime = 0;

private:
    void ShowParts(bool on);
};
