#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/tasks/AT_TaskBase.h"

class Game0_SC_HB;

// Slot 0, the keypad, a task without a giver: its opener (in the hotel)
// opens the keypad window until the souvenir has been taken; a won keypad
// shows the souvenir, whose tap takes a bar slot and pays. Given up, the
// window does not open again in that visit.
class AT_TaskBase_SC_HB : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_SC_HB>& f);

    static constexpr int kSlot = 0;

    // Wired to the keypad's opener.
    void OnClickTrigger();
    // The opener takes no taps.
    void CloseTrigger();
    // Not for a task that has ended.
    void ShowSouvenir();

    engine::Handle<Game0_SC_HB> game0_SC_HB;
    engine::Handle<engine::Image> ndTrigger;
    bool isTriggerTask = false;  // the keypad game runs
};
