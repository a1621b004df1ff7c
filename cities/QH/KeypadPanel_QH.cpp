/*
 * Runs a keypad game from the task's code to its outcome. InitButtonClick has to come first, since
 * it hands over the code and the actions and binds the buttons. A press goes through ClickButton
 * to Entry::Press, whose answer picks the slot to redraw; the last digit leads to JudgeWin, which
 * wins or offers another try. A skip shows the code and wins without judging. On both winning
 * paths won_ rules out a further skip until the next InitButtonClick.
 */
#include "cities/QH/KeypadPanel_QH.h"

#include <utility>

#include "cities/QH/QHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

using nodesteps::SetShown;

void KeypadPanel_QH::Describe(engine::Fields<KeypadPanel_QH>& f) {
    using T = KeypadPanel_QH;
    f.Base<BaseGamePanel>();
    f.Field("allImgs", &T::allImgs);
    f.Field("allBtns", &T::allBtns);
    f.Field("numberSpis", &T::numberSpis);
    f.Field("selectedImgs", &T::selectedImgs);
    f.Field("skipButton", &T::skipButton);
}

KeypadPanel_QH::Entry::Key KeypadPanel_QH::Entry::Press(int index) {
    // A full entry refuses clear and delete as well, so the typed code cannot change while it is
    // judged.
    if (Full() || index < 0) return Key::Ignored;
    if (index < kClearKey) {
        result[static_cast<size_t>(nowPos++)] = index;
        return Key::Typed;
    }
    if (index == kClearKey) {
        // Only the position goes back; old digits stay in result but are overwritten before Full
        // can hold again.
        nowPos = 0;
        return Key::Cleared;
    }
    // At the first slot the position stays 0 and the key still counts as Deleted; hiding an empty
    // slot again changes nothing.
    if (nowPos > 0) --nowPos;
    return Key::Deleted;
}

int KeypadPanel_QH::RightDigits(const std::vector<int>& typed, const std::vector<int>& right) {
    int n = 0;
    // Each equal pair adds 1: typed 1234 against 1243 gives 2.
    for (size_t i = 0; i < typed.size() && i < right.size(); ++i) n += typed[i] == right[i];
    return n;
}

KeypadPanel_QH::KeypadPanel_QH(KeypadSpec spec) : spec_(spec), entry_(spec.digits) {}

void KeypadPanel_QH::OnCreate() {
    BaseGamePanel::OnCreate();
    ClearSlots();
}

bool KeypadPanel_QH::Playing() const {
    return !won_ && TaskLive();
}

bool KeypadPanel_QH::CanSkip() const {
    return Playing();
}

void KeypadPanel_QH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip());
}

void KeypadPanel_QH::CloseWindow() {
    HideSkip();
    BaseGamePanel::CloseWindow();
}

void KeypadPanel_QH::InitButtonClick(const std::vector<int>& res, std::function<void()> winac,
                                     std::function<void()> failac) {
    entry_.Reset();
    rightTimes = 0;
    rightRes = res;
    winAc_ = std::move(winac);
    failAc_ = std::move(failac);
    won_ = false;
    HideSkip();
    // The buttons are bound on the first call only; later calls just replace the state that
    // ClickButton works on.
    if (!bound_) {
        nodesteps::BindPresses(allBtns, this, [this](int i) { ClickButton(i); });
        bound_ = true;
    }
    // A skip turns the taps off, so a new game has to turn them on again.
    qhsteps::SetTakesTaps(allBtns, true);
    ClearSlots();
    if (spec_.highlight) {
        for (auto& frame : selectedImgs) SetShown(frame, false);
        ShowInputBordor();
    }
}

void KeypadPanel_QH::ClearSlots() {
    for (auto& slot : allImgs) SetShown(slot, false);
}

void KeypadPanel_QH::ShowDigit(int slot, int digit) {
    engine::Image* img = nodesteps::At(allImgs, slot);
    if (!img) return;
    if (digit >= 0 && digit < static_cast<int>(numberSpis.size()))
        img->SetSprite(numberSpis[static_cast<size_t>(digit)]);
    img->SetNativeSize();
    SetShown(img, true);
}

void KeypadPanel_QH::ShowInputBordor() {
    // A full entry has no next slot, so the frame stays on the last one.
    if (!spec_.highlight || entry_.Full()) return;
    for (int i = 0; i < static_cast<int>(selectedImgs.size()); ++i)
        SetShown(selectedImgs[static_cast<size_t>(i)], i == entry_.nowPos);
}

void KeypadPanel_QH::ClickButton(int index) {
    engine::Log::Info("ClickButton");
    const Entry::Key key = entry_.Press(index);
    switch (key) {
        case Entry::Key::Ignored:
            return;
        case Entry::Key::Typed:
            // Press has already moved on: the first digit takes nowPos from 0 to 1 and belongs in
            // slot 0.
            ShowDigit(entry_.nowPos - 1, index);
            break;
        case Entry::Key::Cleared:
            ClearSlots();
            break;
        case Entry::Key::Deleted:
            // Press has already stepped back: with 2 digits typed, nowPos falls from 2 to 1, the
            // slot of the removed digit.
            SetShown(nodesteps::At(allImgs, entry_.nowPos), false);
            break;
    }
    ShowInputBordor();
    if (key == Entry::Key::Typed && entry_.Full()) JudgeWin();
}

void KeypadPanel_QH::JudgeWin() {
    // rightRes is read only now, so a code replaced while the player types is the one that counts.
    rightTimes = RightDigits(entry_.result, rightRes);
    // The length is checked too, because a code of 5 numbers could match all 4 typed digits and
    // still not be complete.
    if (rightTimes == spec_.digits && static_cast<int>(rightRes.size()) == spec_.digits) {
        won_ = true;
        HideSkip();
        if (winAc_) winAc_();
        PXUtils::TimeTween(kCloseDelay, {}, engine::Guard(this, [this] { CloseWindow(); }))
            .SetTarget(this);
        return;
    }
    ShowPanelLoseFlow(spec_.failText, spec_.againText, TaskSlot(),
                      engine::Guard(this,
                                    [this] {
                                        ClearSlots();
                                        entry_.Reset();
                                        rightTimes = 0;
                                        // The frame comes after the reset, since it is placed by
                                        // nowPos and a full entry would not move it.
                                        ShowInputBordor();
                                    }),
                      engine::Guard(this, [this] {
                          CloseWindow();
                          if (failAc_) failAc_();
                      }));
}

void KeypadPanel_QH::SkipGame() {
    won_ = true;
    HideSkip();
    // A press during the closing delay could otherwise change the shown code or start a judgement.
    qhsteps::SetTakesTaps(allBtns, false);
    for (int i = 0; i < static_cast<int>(rightRes.size()); ++i)
        ShowDigit(i, rightRes[static_cast<size_t>(i)]);
    PXUtils::TimeTween(kCloseDelay,
                       engine::Guard(this,
                                     [this] {
                                         if (winAc_) winAc_();
                                     }),
                       engine::Guard(this, [this] { CloseWindow(); }))
        .SetTarget(this);
}

QV_COMPONENT(KeypadPanel_QH);
