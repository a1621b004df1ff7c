#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// Scene elements that open mini-game panels by gameID. The first button
// stands behind a closed look: its first tap only opens that part of the
// scene (swaps the two reveal objects), later taps open its panel. Once the
// task of slot 6 is finished the reveal objects are gone for good.
class Game_EMS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game_EMS>& f);

    static constexpr int kRevealSlot = 6;
    // AT_6_State
    static constexpr int kClosed = 0;
    static constexpr int kOpened = 1;
    static constexpr int kSlotDone = 2;

    void OnStart() override;

    // Both reveal objects deactivated: the look of a finished slot 6.
    void AT_6_OpenState();
    // The tap on button `index`.
    void ClickButton(int index);

    std::vector<engine::Handle<::ElementContent>> buttons;
    std::vector<int> idxs;  // gameID by button
    // [0] the closed look, [1] the opened look
    std::vector<engine::Handle<engine::Node>> AT_6_Gameobjects;
    int AT_6_State = kClosed;

private:
    void SetReveal(size_t i, bool active);
};
