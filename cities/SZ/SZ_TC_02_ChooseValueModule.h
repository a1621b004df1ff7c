#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SZ_TC_02_ChooseValuePanel;

// One try of the value guess: five digits, each raised and lowered by its
// own buttons (wrapping 9 to 0 and back), and a confirm button. A confirm
// locks the module and compares the guess with the window's value; a wrong
// guess flags whether it was too high (sprite 1) or too low (sprite 0) and
// counts a try.
class SZ_TC_02_ChooseValueModule : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SZ_TC_02_ChooseValueModule>& f);

    static constexpr int kDigits = 5;
    static constexpr float kFlagSeconds = 0.2f;
    static constexpr float kFlagScale = 0.485f;

    // Binds the digit and confirm buttons.
    void OnCreate() override;

    // The set-up InitPanel gives each module: its window, unlocked with its
    // digits kept, the flag hidden.
    void InitMoudle(SZ_TC_02_ChooseValuePanel& pal);
    // Unlocks the module; non-empty `setvalues` are shown as its digits.
    void ResetModule(const std::vector<int>& setvalues);
    // Locks the module showing the given digits (the skip's solution).
    void ResetModuelValue(const std::vector<int>& resetvalues);
    void Btn_AddVlaue(int index);
    void Btn_SlowValue(int index);
    void Btn_ClickComfirm();
    // Digit i weighs 10^(4 - i).
    int GetPlayerInputVlaue();
    void CompareVlaue();
    // The flag shows above (sprite 1) or below (sprite 0) while the module is
    // locked, the confirm button while it is not; `showendAction` runs at
    // once.
    void FLashAddOrSlowFlag(std::function<void()> showendAction, bool isbigger);
    void FlashVlaueToShow(int index, int value);

    // The window's value text as a decimal integer; false when it is none.
    static bool ParseValue(const std::string& text, int& value);

    std::vector<int> values = std::vector<int>(kDigits, 0);
    std::vector<engine::Handle<engine::Button>> addVlaueButtons;
    std::vector<engine::Handle<engine::Button>> slowValueButtons;
    std::vector<engine::Handle<engine::Text>> valueShowTexs;
    engine::Handle<engine::Button> comfirmButton;
    engine::Handle<engine::Image> slowOraddImg;
    std::vector<engine::SpritePtr> slowOrAddFlagsSpr;
    bool isGuessCompleted = false;

private:
    void StepDigit(int index, int by);

    engine::Handle<SZ_TC_02_ChooseValuePanel> _valuePanel;
};
