/*
 * Turns an arrow in 30-degree steps and compares where its turns end with two ten-step sequences.
 * A button changes arrowPos and calls Turn, whose finished tween passes the aimed position to
 * IsGameOver. Progress lives in currentState, fristfigure, sortIndex and sort, which have to
 * change together. The tenth match and SkipGame both end in Uncover.
 */
#include "cities/SD/TC_Game1_CHDHL_SD.h"

#include <cmath>
#include <string>

#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/NodeSteps.h"

void TC_Game1_CHDHL_SD::Describe(engine::Fields<TC_Game1_CHDHL_SD>& f) {
    using T = TC_Game1_CHDHL_SD;
    f.Base<BaseGamePanel>();
    f.Field("arrow", &T::arrow);
    f.Field("leftBtn", &T::leftBtn);
    f.Field("rightBtn", &T::rightBtn);
    f.Field("lights", &T::lights);
    f.Field("propParent", &T::propParent);
    f.Field("prop", &T::prop);
    f.Field("mainObj", &T::mainObj);
    f.Field("skipBtn", &T::skipBtn);
    f.Field("aT_TaskBase", &T::aT_TaskBase);
    f.Field("aTBaseMananger", &T::aTBaseMananger);
    f.Method("LeftBtn", &T::LeftBtn);
    f.Method("RightBtn", &T::RightBtn);
}

int TC_Game1_CHDHL_SD::PositionOf(float angle) {
    // Cut to whole degrees, then whole steps toward zero.
    return static_cast<int>(std::trunc(angle)) / 30;
}

void TC_Game1_CHDHL_SD::OnStart() {
    if (engine::Node* a = arrow.Get()) arrowPos = a->LocalEulerAngles();
    AddAngle = {0, 0, -30};
}

void TC_Game1_CHDHL_SD::LeftBtn() {
    sdsteps::PlayClick();
    // AddAngle is negative, so subtracting it raises the angle: from 0, left leads to position 1
    // and right to 11.
    arrowPos = arrowPos - AddAngle;
    Turn();
}

void TC_Game1_CHDHL_SD::RightBtn() {
    sdsteps::PlayClick();
    arrowPos = arrowPos + AddAngle;
    Turn();
}

void TC_Game1_CHDHL_SD::Turn() {
    const float z = arrowPos.z;
    // Restarting at 0 after a full circle keeps an arrow that began at 0 within -330 to 330
    // degrees, the range IsGameOver can correct with a single +12.
    if (std::fmod(z, 360.0f) == 0) arrowPos = {};
    // A new turn drops the judgement of the one still running.
    turn_.Kill();
    engine::Node* a = arrow.Get();
    if (!a) return;
    // Taken from the target angle, not the moving node. Two quick right taps from 0 judge only -60
    // degrees, which becomes position 10.
    const int position = PositionOf(arrowPos.z);
    turn_ = engine::tween::LocalRotateTo(a, arrowPos, kTurnSeconds)
                .OnComplete(engine::Guard(this, [this, position] { IsGameOver(position); }));
}

bool TC_Game1_CHDHL_SD::SlotDone() const {
    const ATBaseMananger* tasks = aTBaseMananger.Get();
    // The manager's list is used only if it reaches slot 12; otherwise the souvenir record
    // answers.
    if (tasks && kSlot < static_cast<int>(tasks->isAcieveFinish.size()))
        return tasks->isAcieveFinish[kSlot];
    return sdsteps::SlotFinished(kSlot);
}

void TC_Game1_CHDHL_SD::SetButtons(bool on) {
    for (ElementContent* b : {leftBtn.Get(), rightBtn.Get()})
        if (b) b->SetBoxState(on);
}

void TC_Game1_CHDHL_SD::Uncover(bool withMainObj) {
    // Shown even for a finished slot, whereas the souvenir and mainObj appear only while the slot
    // is open.
    nodesteps::SetShown(propParent, true);
    if (!SlotDone()) {
        if (AT_CollectElement* souvenir = prop.Get()) souvenir->Show();
        if (withMainObj) nodesteps::SetShown(mainObj, true);
    }
    SetButtons(false);
}

void TC_Game1_CHDHL_SD::IsGameOver(int position) {
    // An angle of -30 gives -1, which becomes 11.
    if (position < 0) position += 12;
    engine::Log::Info("箭头位置:" + std::to_string(position));
    // The first step picks the sequence: 10 starts curren1 and 4 starts curren2, while other
    // positions leave the dial waiting.
    if (!fristfigure) {
        if (position == curren1[0])
            currentState = CurrentState::one;
        else if (position == curren2[0])
            currentState = CurrentState::two;
        else if (currentState == CurrentState::no)
            return;
        nodesteps::SetShown(lights, 0, true);
        sort = {position};
        sortIndex = 1;
        fristfigure = true;
        return;
    }
    const std::array<int, kSteps>& s = currentState == CurrentState::one ? curren1 : curren2;
    // Once ten steps are in, further turns are ignored; this also keeps the index inside the
    // array.
    if (sortIndex >= kSteps) return;
    // A wrong step puts out the lit lights and is not itself tried as a new start: after 10, 11,
    // 10 the arrow must arrive at 10 or 4 again.
    if (position != s[static_cast<size_t>(sortIndex)]) {
        sort.clear();
        for (int i = 0; i < sortIndex; ++i) nodesteps::SetShown(lights, i, false);
        sortIndex = 0;
        fristfigure = false;
        currentState = CurrentState::no;
        return;
    }
    nodesteps::SetShown(lights, sortIndex, true);
    sort.push_back(position);
    ++sortIndex;
    if (static_cast<int>(sort.size()) < kSteps) return;
    nodesteps::SetShown(skipBtn, false);
    // Only the second sequence brings up mainObj along with the souvenir; skipping does so too.
    Uncover(currentState == CurrentState::two);
}

void TC_Game1_CHDHL_SD::SkipGame() {
    Uncover(true);
    nodesteps::SetShown(skipBtn, false);
}

QV_COMPONENT(TC_Game1_CHDHL_SD);
