/*
 * Runs a timed fire watch from the per-frame update. OnTriggerGranted turns totalSwitch on, Step
 * then drives the clock and calls Flash to light fires, and taps come back through
 * ClickAchieveItem. usedNum holds the indices now burning and fireNum their count, so the two must
 * change together. A loss is called from Flash, a win from Step or from a tap, and decided_ keeps
 * a win from following either.
 */
#include "cities/CQ/AT_IssueTask_HLZ_CQ.h"

#include <algorithm>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Text.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_HLZ_CQ::Describe(engine::Fields<AT_IssueTask_HLZ_CQ>& f) {
    using T = AT_IssueTask_HLZ_CQ;
    f.Base<AT_IssueTask>();
    f.Field("fireSpis", &T::fireSpis);
    f.Field("fireNumTxt", &T::fireNumTxt);
    f.Field("fireTips", &T::fireTips);
}

void AT_IssueTask_HLZ_CQ::OnTriggerGranted() {
    // The fires start at once, while the request still shows.
    totalSwitch = true;
    nodesteps::SetShown(fireTips, true);
    ChangeText();
}

void AT_IssueTask_HLZ_CQ::OnUpdate() {
    AT_IssueTask::OnUpdate();
    Step(engine::Time::DeltaTime());
}

void AT_IssueTask_HLZ_CQ::Step(float dt) {
    if (!totalSwitch) return;
    // The routine belongs to the task: it stops with it (a time-out).
    if (IsTaskOver()) {
        totalSwitch = false;
        nodesteps::SetShown(fireTips, false);
        return;
    }
    totalTime -= dt;
    const int places = static_cast<int>(ATelements.size());
    // dotimer loses dt once per place, so with 10 places it runs ten times as fast as the clock:
    // the 12 s set after an early fire last about 1.2 s. Lose, reached through Flash, clears
    // totalSwitch and so ends the loop in the same frame.
    for (int i = 0; i < places && totalSwitch; ++i) {
        dotimer -= dt;
        if (dotimer > 0) continue;
        Flash(i);
        dotimer = NextTimer(totalTime);
    }
    // totalSwitch is tested again because a loss in the loop has already settled the game. With
    // fires still burning, the end of the clock only stops the lighting, and the win is left to
    // ClickAchieveItem.
    if (totalSwitch && totalTime <= 0) {
        totalSwitch = false;
        if (fireNum == 0) Win();
    }
}

void AT_IssueTask_HLZ_CQ::Flash(int /*index*/) {
    const int places = static_cast<int>(ATelements.size());
    if (places == 0) return;
    // The first fire takes index 0 without a draw. theLastTime keeps that 0 from then on, which is
    // what bars fire 0 from the draws below.
    if (isFirst) {
        isFirst = false;
        flashNum = theLastTime = 0;
    } else {
        // Fire 0 and the burning ones are never drawn; with none left free
        // no fire lights (the draw would never end).
        auto free = [this](int i) {
            return i != theLastTime &&
                   std::find(usedNum.begin(), usedNum.end(), i) == usedNum.end();
        };
        bool any = false;
        for (int i = 0; i < places && !any; ++i) any = free(i);
        if (!any) return;
        do flashNum = engine::Random::Int(0, places);
        while (!free(flashNum));
        isSame = false;
    }
    AT_TaskItem* fire = ItemAt(flashNum);
    nodesteps::SetShown(fire, true);
    if (engine::SpriteRenderer* flame = nodesteps::At(fireSpis, flashNum)) flame->color.a = 1;
    if (::ElementContent* content = fire ? fire->ElementContent() : nullptr)
        content->SetBoxState(true);
    usedNum.push_back(flashNum);
    isSame = true;
    ++fireNum;
    ChangeText();
    // A test for equality is enough: fireNum grows by one per call, and Lose stops the lighting.
    if (fireNum == kLosingFires) Lose();
}

// Acts only on indices found in usedNum, so a second tap on the same place changes nothing and
// fireNum cannot fall below zero.
void AT_IssueTask_HLZ_CQ::ClickAchieveItem(int clickItemIndex) {
    if (decided_) return;
    auto it = std::find(usedNum.begin(), usedNum.end(), clickItemIndex);
    if (it == usedNum.end()) return;  // not burning
    usedNum.erase(it);
    --fireNum;
    ChangeText();
    if (engine::SpriteRenderer* flame = nodesteps::At(fireSpis, clickItemIndex))
        flame->color.a = kOutAlpha;
    if (AT_TaskItem* fire = ItemAt(clickItemIndex))
        if (::ElementContent* content = fire->ElementContent()) content->SetBoxState(false);
    // While the clock runs, putting out the last fire wins nothing, since more can still light.
    if (!totalSwitch && fireNum == 0) Win();
}

void AT_IssueTask_HLZ_CQ::ChangeText() {
    if (engine::Text* t = fireNumTxt.Get()) t->SetText(std::to_string(fireNum));
}

void AT_IssueTask_HLZ_CQ::Lose() {
    totalSwitch = false;
    // Set before the pop-up opens, so that taps on fires no longer count. The task itself fails
    // only in the callback, where TaskManualFail also hides the fires.
    decided_ = true;
    ShowPanelFail(std::string(), achievementID, engine::Guard(this, [this] {
                      TaskManualFail();
                      nodesteps::SetShown(fireTips, false);
                  }));
}

void AT_IssueTask_HLZ_CQ::Win() {
    // IsTaskOver covers a task that ended by itself, such as by a time-out, while the last fires
    // were still burning.
    if (decided_ || IsTaskOver()) return;
    decided_ = true;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            CompleteTask({0, 0, 0});
                            nodesteps::SetShown(fireTips, false);
                        }));
}

void AT_IssueTask_HLZ_CQ::HideFires() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        nodesteps::SetShown(ItemAt(i), false);
}

void AT_IssueTask_HLZ_CQ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    HideFires();
}

void AT_IssueTask_HLZ_CQ::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    HideFires();
}

QV_COMPONENT(AT_IssueTask_HLZ_CQ);
