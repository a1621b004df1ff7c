/*
 * Runs a code lock whose answer is read from digits and colour marks on the models. InitFCMX
 * either arms the lock, shows the door already open, or leaves everything alone when the earlier
 * slot isn't done. While isStart is set, OnUpdate counts down, reshuffles the marks and passes the
 * new code to the keypad, so what the models show and what the keypad accepts must change
 * together. The keypad reports back through WinAction and FailAction, which both stop the clock.
 */
#include "cities/QH/AT_TaskBase_FCMX_QH.h"

#include <utility>

#include "cities/QH/Game2_FCMX.h"
#include "cities/QH/QHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_CollectElement.h"

void AT_TaskBase_FCMX_QH::Describe(engine::Fields<AT_TaskBase_FCMX_QH>& f) {
    using T = AT_TaskBase_FCMX_QH;
    f.Base<AT_TaskBase>();
    f.Field("modelNumbers", &T::modelNumbers);
    f.Field("modelColors", &T::modelColors);
    f.Field("numbers", &T::numbers);
    f.Field("colors", &T::colors);
    f.Field("trigger", &T::trigger);
    f.Field("door", &T::door);
    f.Field("game2_FCMX", &T::game2_FCMX);
    // Drawn in play; described so that a scripted run can read them.
    f.Field("colorIndex", &T::colorIndex);
    f.Field("numberIndex", &T::numberIndex);
    f.Field("password", &T::password);
}

void AT_TaskBase_FCMX_QH::Shuffle(const Draw& draw, bool withDigits, std::vector<int>& colours,
                                  std::vector<int>& digits) {
    colours.clear();
    for (int c = 0; c < kModels; ++c) colours.push_back(c);
    std::vector<int> usable;
    for (int d = 0; d < 10; ++d) usable.push_back(d);
    if (withDigits) digits.assign(kModels, 0);
    for (int i = 0; i < kModels; ++i) {
        // Swapping keeps each colour exactly once. From 0 1 2 3 4 5, a draw of 4 gives 4 1 2 3 0
        // 5, and a draw of 2 then gives 2 1 4 3 0 5.
        std::swap(colours[static_cast<size_t>(draw(kModels))], colours[0]);
        if (!withDigits) continue;
        const int k = draw(static_cast<int>(usable.size()));
        digits[static_cast<size_t>(i)] = usable[static_cast<size_t>(k)];
        // A used digit is removed, so the next draw is over a shorter list: after a 3 is taken, a
        // second draw of 3 yields the digit 4. This is why k is an index and not the digit itself.
        usable.erase(usable.begin() + k);
    }
}

std::vector<int> AT_TaskBase_FCMX_QH::Password(const std::vector<int>& colorIndex,
                                               const std::vector<int>& numberIndex) {
    std::vector<int> code(kCodeColours, 0);
    // Example: colours 3 0 5 1 2 4 with digits 7 2 9 4 0 6 give the code 2 4 0 7. The models
    // marked 5 and 4 are decoys and add nothing.
    for (size_t i = 0; i < colorIndex.size() && i < numberIndex.size(); ++i)
        if (const int c = colorIndex[i]; c >= 0 && c < kCodeColours)
            code[static_cast<size_t>(c)] = numberIndex[i];
    return code;
}

namespace {

// The upper bound has to be exclusive, since Shuffle uses the result directly as an index into a
// list of n entries.
int RandomBelow(int n) {
    return engine::Random::Int(0, n);
}

void ShowSprite(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers, int i,
                const std::vector<engine::SpritePtr>& sprites, int which) {
    engine::SpriteRenderer* sr = nodesteps::At(renderers, i);
    if (sr && which >= 0 && which < static_cast<int>(sprites.size()))
        sr->sprite = sprites[static_cast<size_t>(which)];
}

}  // namespace

void AT_TaskBase_FCMX_QH::UpdateThePassword(bool isUpdateNumber) {
    // Digits are also drawn when numberIndex doesn't hold six entries, so the indexing below stays
    // in range even if no digits were drawn before.
    Shuffle(RandomBelow, isUpdateNumber || numberIndex.size() != kModels, colorIndex, numberIndex);
    password = Password(colorIndex, numberIndex);
    for (int i = 0; i < kModels; ++i) {
        if (isUpdateNumber)
            ShowSprite(modelNumbers, i, numbers, numberIndex[static_cast<size_t>(i)]);
        ShowSprite(modelColors, i, colors, colorIndex[static_cast<size_t>(i)]);
    }
}

void AT_TaskBase_FCMX_QH::SetLock(bool on) {
    if (::ElementContent* lock = trigger.Get()) lock->SetBoxState(on);
}

void AT_TaskBase_FCMX_QH::InitFCMX() {
    const bool done = qhsteps::SouvenirTaken(kSlot);
    if (!done && qhsteps::SouvenirTaken(kUnlockSlot)) {
        isStart = true;
        SetLock(true);
        UpdateThePassword(true);
        if (Game2_FCMX* keypad = game2_FCMX.Get()) {
            keypad->InitButtonClick(password, engine::Guard(this, [this] { WinAction(); }),
                                    engine::Guard(this, [this] { FailAction(); }));
            // The keypad can halt and resume the clock through this callback. Once the task is
            // over or won, its signal is ignored, or the marks would start changing again.
            keypad->SetCodeChanges(engine::Guard(this, [this](bool running) {
                if (!IsTaskOver() && !won_) isStart = running;
            }));
        }
        if (::ElementContent* lock = trigger.Get())
            lock->AddL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
                if (!isStart) return;
                isTaskTrigger = true;
                // A full interval from the tap, so the marks don't change just after the panel
                // opens.
                updateTimer = kChangeSeconds;
                qhsteps::OpenPanel(kPanel);
            })));
    } else if (done) {
        nodesteps::SetShown(door, true);
        if (::ElementContent* lock = trigger.Get()) nodesteps::SetShown(lock->GetNode(), false);
    }
}

void AT_TaskBase_FCMX_QH::OnUpdate() {
    if (!isStart) return;
    // The timer starts at 0 and arming doesn't set it, so unless the lock is tapped first, the
    // first update after arming already reshuffles the marks. The digits stay as drawn at load.
    updateTimer -= engine::Time::DeltaTime();
    if (updateTimer > 0) return;
    UpdateThePassword(false);
    // Without this the keypad would go on accepting the code of the previous marks.
    if (Game2_FCMX* keypad = game2_FCMX.Get()) keypad->InitRightResult(password);
    updateTimer = kChangeSeconds;
}

void AT_TaskBase_FCMX_QH::WinAction() {
    isStart = false;
    // Set before the win panel opens, so that a late signal from the keypad can't restart the
    // clock. The lock is swapped for the door only in the panel's callback.
    won_ = true;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            if (::ElementContent* lock = trigger.Get()) {
                                lock->SetBoxState(false);
                                nodesteps::SetShown(lock->GetNode(), false);
                            }
                            nodesteps::SetShown(door, true);
                            if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
                        }));
}

void AT_TaskBase_FCMX_QH::FailAction() {
    isStart = false;
    SetLock(false);
}

QV_COMPONENT(AT_TaskBase_FCMX_QH);
