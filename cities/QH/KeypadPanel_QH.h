#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// Qinghai's keypad panels (Game0_HXCP, Game2_FCMX, Game3_SMZY): the player
// types an N-digit code that the task hands over; a wrong one loses (the
// panel's failure and try-again texts), the right one wins and the panel
// closes 2.5 s later. Each panel is this base with its row of data
// (KeypadSpec); only the door's keypad adds a step (its code changes).
struct KeypadSpec {
    int digits = 4;
    int failText = 0;
    int againText = 0;
    bool highlight = false;  // a frame marks the next input slot
};

class KeypadPanel_QH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<KeypadPanel_QH>& f);

    static constexpr int kClearKey = 10;  // 0-9 type, 10 clears, 11 and above delete
    static constexpr float kCloseDelay = 2.5f;

    // The typing, apart from the panel: digits fill the slots left to right;
    // once all N are typed nothing more is taken until Reset (a judgement is
    // under way).
    struct Entry {
        enum class Key { Typed, Cleared, Deleted, Ignored };
        std::vector<int> result;
        int nowPos = 0;
        explicit Entry(int digits = 4) : result(static_cast<size_t>(digits), 0) {}
        int Digits() const { return static_cast<int>(result.size()); }
        bool Full() const { return nowPos >= Digits(); }
        Key Press(int index);
        void Reset() { nowPos = 0; }
    };
    // Positions where `typed` matches `right` (a missing right digit matches nothing).
    static int RightDigits(const std::vector<int>& typed, const std::vector<int>& right);

    KeypadPanel_QH() : KeypadPanel_QH(KeypadSpec{}) {}
    explicit KeypadPanel_QH(KeypadSpec spec);

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void SkipGame() override;

    // Before the panel is used (once a visit, by its task): the code, the
    // win and give-up actions; the slots emptied, the skip hidden.
    void InitButtonClick(const std::vector<int>& res, std::function<void()> winac,
                         std::function<void()> failac);
    void ClickButton(int index);
    void JudgeWin();
    const KeypadSpec& Spec() const { return spec_; }
    const Entry& Typed() const { return entry_; }

    std::vector<engine::Handle<engine::Image>> allImgs;
    std::vector<engine::Handle<engine::Button>> allBtns;
    std::vector<engine::SpritePtr> numberSpis;
    std::vector<engine::Handle<engine::Image>> selectedImgs;  // with a highlight only
    engine::Handle<engine::Node> skipButton;
    std::vector<int> rightRes;
    int rightTimes = 0;
    // The task played here; each panel describes it under its layout's name.
    engine::Handle<AT_TaskBase> keypadTask;

protected:
    AT_TaskBase* PanelTask() const override { return keypadTask.Get(); }
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;
    void ShowInputBordor();
    // The game can still be decided: the task is live and nothing won yet.
    bool Playing() const;

private:
    void ShowDigit(int slot, int digit);
    void ClearSlots();

    KeypadSpec spec_;
    Entry entry_;
    std::function<void()> winAc_;
    std::function<void()> failAc_;
    bool bound_ = false;
    bool won_ = false;
};
