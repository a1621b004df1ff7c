/*
 * Holds five digits that step buttons change and a confirm button turns into one guess. A confirm
 * locks the module, then CompareVlaue asks the owning window whether the play is live, parses its
 * value text and either reports a win or shows the too-high or too-low flag and has the window
 * count the try. The isGuessCompleted lock ties it together: the digit and confirm buttons obey
 * it, and the flag and confirm button take their visibility from it.
 */
#include "cities/SZ/SZ_TC_02_ChooseValueModule.h"

#include <charconv>
#include <string>

#include "cities/SZ/SZ_TC_02_ChooseValuePanel.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"

using engine::Log;

void SZ_TC_02_ChooseValueModule::Describe(engine::Fields<SZ_TC_02_ChooseValueModule>& f) {
    using T = SZ_TC_02_ChooseValueModule;
    f.Field("values", &T::values);
    f.Field("addVlaueButtons", &T::addVlaueButtons);
    f.Field("slowValueButtons", &T::slowValueButtons);
    f.Field("valueShowTexs", &T::valueShowTexs);
    f.Field("comfirmButton", &T::comfirmButton);
    f.Field("slowOraddImg", &T::slowOraddImg);
    f.Field("slowOrAddFlagsSpr", &T::slowOrAddFlagsSpr);
}

void SZ_TC_02_ChooseValueModule::OnCreate() {
    // FlashVlaueToShow and GetPlayerInputVlaue index values up to kDigits - 1 without looking at
    // its size, so the length is forced here. Authored digits 1 2 3 become 1 2 3 0 0, and a longer
    // list keeps its first five.
    if (values.size() != static_cast<size_t>(kDigits)) {
        Log::Error("SZ_TC_02_ChooseValueModule: 需要5位数字，现有" + std::to_string(values.size()));
        values.resize(kDigits, 0);
    }
    for (int i = 0; i < static_cast<int>(addVlaueButtons.size()); ++i)
        if (engine::Button* b = addVlaueButtons[i].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Btn_AddVlaue(i); }));
    for (int i = 0; i < static_cast<int>(slowValueButtons.size()); ++i)
        if (engine::Button* b = slowValueButtons[i].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Btn_SlowValue(i); }));
    if (engine::Button* b = comfirmButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { Btn_ClickComfirm(); }));
}

void SZ_TC_02_ChooseValueModule::InitMoudle(SZ_TC_02_ChooseValuePanel& pal) {
    _valuePanel = &pal;
    // Passing the module's own digits redraws them unchanged. This must come before the flag call,
    // which reads the lock cleared here to hide the flag and bring back the confirm button.
    ResetModule(values);
    FLashAddOrSlowFlag(nullptr, false);
}

void SZ_TC_02_ChooseValueModule::ResetModule(const std::vector<int>& setvalues) {
    isGuessCompleted = false;
    if (setvalues.empty()) return;
    const std::vector<int> copy = setvalues;  // may be `values` itself
    for (int i = 0; i < kDigits && i < static_cast<int>(copy.size()); ++i)
        FlashVlaueToShow(i, copy[i]);
}

void SZ_TC_02_ChooseValueModule::ResetModuelValue(const std::vector<int>& resetvalues) {
    // Only the lock and the digits change; the flag and confirm button keep their look, and the
    // lock makes further taps do nothing.
    isGuessCompleted = true;
    for (int i = 0; i < kDigits && i < static_cast<int>(resetvalues.size()); ++i)
        FlashVlaueToShow(i, resetvalues[i]);
}

void SZ_TC_02_ChooseValueModule::FlashVlaueToShow(int index, int value) {
    if (index < 0 || index >= kDigits) return;
    // The digit is stored even when its label is missing, so the guess does not depend on the
    // texts.
    values[index] = value;
    if (index < static_cast<int>(valueShowTexs.size()))
        if (engine::Text* t = valueShowTexs[index].Get()) t->SetText(std::to_string(value));
}

void SZ_TC_02_ChooseValueModule::StepDigit(int index, int by) {
    if (isGuessCompleted || index < 0 || index >= kDigits) return;
    // In C++ the remainder of a negative number is negative, hence the added 10: lowering 0 gives
    // -1, then 9, and 9 % 10 stays 9. Raising 9 gives 10, then 0.
    FlashVlaueToShow(index, ((values[index] + by) % 10 + 10) % 10);
}

void SZ_TC_02_ChooseValueModule::Btn_AddVlaue(int index) {
    StepDigit(index, 1);
}

void SZ_TC_02_ChooseValueModule::Btn_SlowValue(int index) {
    StepDigit(index, -1);
}

void SZ_TC_02_ChooseValueModule::Btn_ClickComfirm() {
    if (isGuessCompleted) return;
    // Locked before comparing, so a second tap cannot count another try or win, and so the flag
    // code sees the locked state.
    isGuessCompleted = true;
    CompareVlaue();
}

int SZ_TC_02_ChooseValueModule::GetPlayerInputVlaue() {
    int sum = 0;
    int weight = 10000;
    // Digits 2 3 4 6 8 add up as 20000, 23000, 23400, 23460 and finally 23468. Leading zeros
    // simply add nothing.
    for (int i = 0; i < kDigits; ++i, weight /= 10) {
        sum += values[i] * weight;
        Log::Info(std::to_string(sum));
    }
    return sum;
}

bool SZ_TC_02_ChooseValueModule::ParseValue(const std::string& text, int& value) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    // Text that is empty or all blanks has no first character to point at, so it must leave before
    // the pointers are formed.
    if (begin == std::string::npos) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // from_chars accepts neither leading blanks nor a plus sign, so both are stepped over by hand.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole trimmed text must be used up: " 23468 " parses, while "234a" stops at the a and
    // fails. A number too large for int fails through ec.
    return ec == std::errc() && ptr == last;
}

void SZ_TC_02_ChooseValueModule::CompareVlaue() {
    SZ_TC_02_ChooseValuePanel* panel = _valuePanel.Get();
    if (!panel) {
        Log::Error("SZ_TC_02_ChooseValueModule: 没有所属窗口");
        return;
    }
    // A confirm after the task ended counts nothing; the window closes.
    if (!panel->IsPlayLive()) {
        panel->ClosePanel();
        return;
    }
    int value = 0;
    if (!ParseValue(panel->itemVlaue, value)) {
        // A silent dead end: the module stays locked and no try counts.
        Log::Error("字符串有误");
        return;
    }
    const int guess = GetPlayerInputVlaue();
    if (guess == value) {
        panel->ManualCloseTaskSuccess();
        return;
    }
    // The callback holds a handle, not the raw pointer, so it does nothing if the window is gone
    // when it runs.
    engine::Handle<SZ_TC_02_ChooseValuePanel> owner(panel);
    // With a value of 23468, a guess of 30000 passes true and shows sprite 1, and a guess of 20000
    // passes false and shows sprite 0.
    FLashAddOrSlowFlag(
        [owner] {
            if (SZ_TC_02_ChooseValuePanel* p = owner.Get()) p->CorrectParams();
        },
        value < guess);
}

void SZ_TC_02_ChooseValueModule::FLashAddOrSlowFlag(std::function<void()> showendAction,
                                                    bool isbigger) {
    if (engine::Image* flag = slowOraddImg.Get()) {
        const size_t sprite = isbigger ? 1 : 0;
        if (sprite < slowOrAddFlagsSpr.size()) flag->SetSprite(slowOrAddFlagsSpr[sprite]);
        engine::Node* n = flag->GetNode();
        n->SetActive(isGuessCompleted);
        // Each call restarts the flag at double size, from where it shrinks to kFlagScale.
        n->SetLocalScale({2, 2, 0});
        engine::tween::ScaleTo(n, kFlagScale, kFlagSeconds).SetEase(engine::Ease::InOutBack);
    }
    if (engine::Button* confirm = comfirmButton.Get())
        confirm->GetNode()->SetActive(!isGuessCompleted);
    // Runs without waiting for the scale tween, so the try is counted while the flag is still
    // shrinking.
    if (showendAction) showendAction();
}

QV_COMPONENT(SZ_TC_02_ChooseValueModule);
