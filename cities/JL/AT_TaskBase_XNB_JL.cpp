/*
 * Runs a colour puzzle in which each tap advances one entry of colorOrdors and the task is won
 * when the whole list equals colorOrdorsResult. Taps, sprites, current colours and targets share
 * one index per firework. InitXNB sets whether taps are accepted from the saved achievement, and
 * the win callback shows the souvenir and shuts them off.
 */
#include "cities/JL/AT_TaskBase_XNB_JL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelSteps.h"

void AT_TaskBase_XNB_JL::Describe(engine::Fields<AT_TaskBase_XNB_JL>& f) {
    using T = AT_TaskBase_XNB_JL;
    f.Base<AT_TaskBase>();
    f.Field("fireworksColors", &T::fireworksColors);
    f.Field("fireworksSpis", &T::fireworksSpis);
    f.Field("fireworks", &T::fireworks);
    f.Field("colorOrdors", &T::colorOrdors);
    f.Field("colorOrdorsResult", &T::colorOrdorsResult);
}

void AT_TaskBase_XNB_JL::OnCreate() {
    AT_TaskBase::OnCreate();
    for (size_t i = 0; i < fireworks.size(); ++i)
        if (::ElementContent* e = fireworks[i].Get()) {
            // Copied for each firework so that its action keeps its own number after the loop has
            // moved on.
            const int index = static_cast<int>(i);
            e->AddL_ClickAction(engine::Action::From(
                engine::Guard(this, [this, index] { ClickFireworks(index); })));
        }
}

void AT_TaskBase_XNB_JL::InitXNB() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // With no level instance the achievement counts as not done and the taps stay on.
    ChangeFireworskBoxState(!(level && level->BaseIDGetAchieveIsComplete(achievementID)));
}

void AT_TaskBase_XNB_JL::ChangeFireworskBoxState(bool isOpen) {
    for (auto& h : fireworks)
        if (::ElementContent* e = h.Get()) e->SetBoxState(isOpen);
}

void AT_TaskBase_XNB_JL::ClickFireworks(int index) {
    if (index < 0 || index >= static_cast<int>(colorOrdors.size())) return;
    int& color = colorOrdors[static_cast<size_t>(index)];
    // With the default lists firework 0 starts at 2 and needs 4, so two taps bring it home through
    // 3; a tap too many goes on to 5, and after 6 the cycle returns to 0.
    color = NextColor(color);
    if (index < static_cast<int>(fireworksSpis.size()) &&
        color < static_cast<int>(fireworksColors.size()))
        if (engine::SpriteRenderer* r = fireworksSpis[static_cast<size_t>(index)].Get())
            r->sprite = fireworksColors[static_cast<size_t>(color)];
    // A tap that leaves this firework off its target cannot finish the puzzle, so the full
    // comparison is skipped.
    if (index < static_cast<int>(colorOrdorsResult.size()) &&
        color == colorOrdorsResult[static_cast<size_t>(index)])
        IsWin();
}

void AT_TaskBase_XNB_JL::IsWin() {
    // Vector equality also compares lengths, so both lists must have the same number of entries
    // for a win to be possible.
    if (colorOrdors != colorOrdorsResult) return;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            if (AT_CollectElement* sou = finishElement.Get()) sou->Show();
                            ChangeFireworskBoxState(false);
                        }));
}

QV_COMPONENT(AT_TaskBase_XNB_JL);
