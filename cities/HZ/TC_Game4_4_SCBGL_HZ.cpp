/*
 * Runs a stage in which a giver has to be tapped before the figures respond. The first opening
 * offers the stage through the giver, whose tap adds a click action to each figure; a figure's tap
 * opens the second window. When that window reports its win through GameSuc, the stairs appear,
 * and tapping them closes this panel before the task climbs on. isOnlyOne and isTrigger make the
 * offer and the arming happen once each.
 */
#include "cities/HZ/TC_Game4_4_SCBGL_HZ.h"

#include "cities/HZ/AT_TaskBase_SCBGL_HZ.h"
#include "cities/HZ/AT_TriggerElement_SCBGL_HZ.h"
#include "cities/HZ/TC_Game4_4_SecondTc_SCBGL_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/NodeSteps.h"

void TC_Game4_4_SCBGL_HZ::Describe(engine::Fields<TC_Game4_4_SCBGL_HZ>& f) {
    using T = TC_Game4_4_SCBGL_HZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_TaskBase_SCBGL_HZ", &T::aT_TaskBase_SCBGL_HZ);
    f.Field("_SecondTc", &T::_SecondTc);
    f.Field("triggerEle", &T::triggerEle);
    f.Field("bainiangzi", &T::bainiangzi);
    f.Field("staris", &T::staris);
    f.Method("Z_ClickStairs", &T::Z_ClickStairs);
}

void TC_Game4_4_SCBGL_HZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (!isOnlyOne) return;
    isOnlyOne = false;
    AT_TriggerElement_SCBGL_HZ::OfferStage(*this, triggerEle, kGiverLine,
                                           engine::Guard(this, [this] { ClickGiver(); }));
}

void TC_Game4_4_SCBGL_HZ::ClickGiver() {
    // The click actions below are added, not replaced, so a second pass would make one tap run
    // ClickFigure twice.
    if (isTrigger) return;
    isTrigger = true;
    if (AT_TriggerElement_SCBGL_HZ* giver = triggerEle.Get()) giver->TriggerTask();
    for (const auto& h : bainiangzi)
        if (ChatElement* figure = h.Get())
            if (::ElementContent* c = figure->ElementContent())
                c->AddL_ClickAction(
                    engine::Action::From(engine::Guard(this, [this] { ClickFigure(); })));
}

void TC_Game4_4_SCBGL_HZ::SetFigureBoxes(bool on) {
    for (const auto& h : bainiangzi)
        if (ChatElement* figure = h.Get())
            if (::ElementContent* c = figure->ElementContent()) c->SetBoxState(on);
}

void TC_Game4_4_SCBGL_HZ::ClickFigure() {
    TC_Game4_4_SecondTc_SCBGL_HZ* window = _SecondTc.Get();
    if (!window) return;
    SetFigureBoxes(false);
    // The giver's box is not turned back on when the window closes; GameSuc does that after the
    // win.
    if (AT_TriggerElement_SCBGL_HZ* giver = triggerEle.Get())
        if (::ElementContent* c = giver->ElementContent()) c->SetBoxState(false);
    // With its close button hidden, the panel cannot be closed by it while the second window is
    // up; the callback shows it again.
    nodesteps::SetShown(obj_Close, false);
    window->OpenWindow(engine::Guard(this, [this] {
        nodesteps::SetShown(obj_Close, true);
        SetFigureBoxes(true);
    }));
}

void TC_Game4_4_SCBGL_HZ::GameSuc() {
    nodesteps::SetShown(staris, true);
    if (AT_TriggerElement_SCBGL_HZ* giver = triggerEle.Get()) {
        giver->HideAllMark();
        giver->Init_Chat(1, true, nodesteps::Text(kFoundLine));
        if (::ElementContent* c = giver->ElementContent()) c->SetBoxState(true);
    }
    // After the win the first figure alone remains, with a new line, and the second is hidden.
    if (ChatElement* first = nodesteps::At(bainiangzi, 0)) {
        if (::ElementContent* c = first->ElementContent()) c->SetBoxState(true);
        first->Init_Chat(1, true, nodesteps::Text(kFigureLine));
    }
    nodesteps::SetShown(nodesteps::At(bainiangzi, 1), false);
}

void TC_Game4_4_SCBGL_HZ::Z_ClickStairs() {
    CloseWindow();
    if (AT_TaskBase_SCBGL_HZ* task = aT_TaskBase_SCBGL_HZ.Get()) task->ClimbTo(kNext);
}

QV_COMPONENT(TC_Game4_4_SCBGL_HZ);
