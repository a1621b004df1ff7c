#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cities/TJ/ChoiceBubbles_TJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskItem.h"

// One of the three leaflet people: a tap opens the person's choice bubbles,
// one button (a scene element) a bubble; the right one makes the person say
// its own line from then on, any other fails the attempt.
class AT_TaskItem_JSP_TJ : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_JSP_TJ>& f);

    static constexpr engine::Vec3 kHidden{0, 0, 0.5f};
    static constexpr engine::Vec3 kShown{0.5f, 0.5f, 0.5f};

    // The base chat start, then the bubbles hidden.
    void OnStart() override;
    // The person's answer and reactions; each button gets its ClickPaopao.
    void SetRightId(int id, std::string startchat, std::function<void()> win,
                    std::function<void()> fail);
    void InitPaopaoBtn();
    // Opens the bubbles when closed, closes them when open.
    void ChangePaopaoState(bool open);
    void ChangeBtnState(bool open);
    void ClickPaopao(int index);
    // Forgets the answer and its reactions; the buttons lose their taps.
    void InitData();

    std::vector<engine::Handle<engine::Node>> paopaos;
    std::vector<engine::Handle<::ElementContent>> paopaoBtn;  // index = choice
    int rightId = 0;
    std::string startChat;
    std::function<void()> winFunc;
    std::function<void()> failFunc;
    bool isShowingPaopao = false;

private:
    ChoiceBubbles_TJ set_{*this,   paopaos, isShowingPaopao,
                          kHidden, kShown,  [this](bool on) { ChangeBtnState(on); }};
};
