/*
 * Puts a question through choice bubbles and reports the answer through callbacks. SetRightId
 * stores the right choice with its two reactions and arms the buttons; ClickPaopao compares the
 * pressed index and calls one of them; InitData clears all of this again. Showing and hiding go
 * through set_, which is given ChangeBtnState to switch the buttons.
 */
#include "cities/TJ/AT_TaskItem_JSP_TJ.h"

#include <utility>

#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"

void AT_TaskItem_JSP_TJ::Describe(engine::Fields<AT_TaskItem_JSP_TJ>& f) {
    using T = AT_TaskItem_JSP_TJ;
    f.Base<AT_TaskItem>();
    f.Field("paopaos", &T::paopaos);
    f.Field("paopaoBtn", &T::paopaoBtn);
    f.Field("rightId", &T::rightId);
}

void AT_TaskItem_JSP_TJ::OnStart() {
    AT_TaskItem::OnStart();
    set_.SetAll(kHidden);
    isShowingPaopao = false;
}

void AT_TaskItem_JSP_TJ::SetRightId(int id, std::string startchat, std::function<void()> win,
                                    std::function<void()> fail) {
    rightId = id;
    startChat = std::move(startchat);
    winFunc = std::move(win);
    failFunc = std::move(fail);
    InitPaopaoBtn();
}

void AT_TaskItem_JSP_TJ::InitPaopaoBtn() {
    // The leading :: names the type, because AT_TaskItem has a method called ElementContent too.
    for (int i = 0; i < static_cast<int>(paopaoBtn.size()); ++i)
        if (::ElementContent* button = paopaoBtn[i].Get())
            button->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickPaopao(i); })));
}

void AT_TaskItem_JSP_TJ::ChangePaopaoState(bool open) {
    if (open)
        set_.Open();
    else
        set_.Close();
}

void AT_TaskItem_JSP_TJ::ChangeBtnState(bool open) {
    tjsteps::SetBoxes(paopaoBtn, open);
}

void AT_TaskItem_JSP_TJ::ClickPaopao(int index) {
    // The bubbles are told to close whichever answer was picked, before either callback runs.
    ChangePaopaoState(false);
    if (index == rightId) {
        Init_Chat(true, startChat);
        if (winFunc) winFunc();
    } else if (failFunc) {
        failFunc();
    }
}

void AT_TaskItem_JSP_TJ::InitData() {
    // 0 is a valid choice too, so it does not mark an empty answer; removing the buttons' actions
    // is what ends the question.
    rightId = 0;
    startChat.clear();
    winFunc = nullptr;
    failFunc = nullptr;
    for (const auto& b : paopaoBtn)
        if (::ElementContent* button = b.Get()) button->RmL_ClickAtion();
}

QV_COMPONENT(AT_TaskItem_JSP_TJ);
