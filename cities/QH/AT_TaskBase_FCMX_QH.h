#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_TaskBase.h"

namespace engine {
class SpriteRenderer;
}
class Game2_FCMX;

// Slot 2, the coloured door (no giver): armed at load once slot 1 is done.
// Six models show six different digits under colour marks 0-5; the lock's
// code is the digits under colours 0, 1, 2 and 3, in that order. The marks
// are shuffled every 30 s (a tap on the lock gives 30 s); the keypad (panel
// 2) opens the door and shows the souvenir.
class AT_TaskBase_FCMX_QH : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_FCMX_QH>& f);

    static constexpr int kSlot = 2;
    static constexpr int kUnlockSlot = 1;
    static constexpr int kPanel = 2;
    static constexpr int kModels = 6;
    static constexpr int kCodeColours = 4;
    static constexpr float kChangeSeconds = 30;

    // A draw from 0 to n - 1.
    using Draw = std::function<int(int n)>;
    // The marks' shuffle and, with `withDigits`, new digits: colours start
    // 0..5; six passes, each swapping colours[draw(6)] with colours[0] and
    // then drawing the model's digit from the digits still free (six
    // different digits of 0-9).
    static void Shuffle(const Draw& draw, bool withDigits, std::vector<int>& colours,
                        std::vector<int>& digits);
    // The code: password[c] = the digit of the model marked c, for c in 0..3.
    static std::vector<int> Password(const std::vector<int>& colorIndex,
                                     const std::vector<int>& numberIndex);

    void OnUpdate() override;
    // At load (the city's task manager).
    void InitFCMX();
    void UpdateThePassword(bool isUpdateNumber);
    void WinAction();
    void FailAction();

    std::vector<engine::Handle<engine::SpriteRenderer>> modelNumbers;
    std::vector<engine::Handle<engine::SpriteRenderer>> modelColors;
    std::vector<engine::SpritePtr> numbers;
    std::vector<engine::SpritePtr> colors;
    engine::Handle<::ElementContent> trigger;  // the lock
    engine::Handle<engine::Node> door;
    engine::Handle<Game2_FCMX> game2_FCMX;

    std::vector<int> colorIndex;
    std::vector<int> numberIndex;
    std::vector<int> password;
    bool isStart = false;
    float updateTimer = 0;

private:
    void SetLock(bool on);
    bool won_ = false;
};
