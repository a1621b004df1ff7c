#pragma once

#include <functional>
#include <vector>

#include "cities/QH/KeypadPanel_QH.h"
#include "engine/content/FieldKinds.h"

// Panel 2, the keypad of the coloured door: 4 digits, failure text 3240,
// try-again text 3239. Its code changes while it is open (InitRightResult),
// and the changes wait while a skip ad plays.
class Game2_FCMX : public KeypadPanel_QH {
public:
    static void Describe(engine::Fields<Game2_FCMX>& f);

    static constexpr KeypadSpec kSpec{4, 3240, 3239, false};

    Game2_FCMX() : KeypadPanel_QH(kSpec) {}

    // The code the next judgement and a skip use.
    void InitRightResult(const std::vector<int>& right) { rightRes = right; }
    // Told false when a skip ad starts and true when it reports back.
    void SetCodeChanges(std::function<void(bool)> running) { codeChanges_ = std::move(running); }

protected:
    void HoldForSkipAd(bool held) override {
        if (codeChanges_) codeChanges_(!held);
    }

private:
    std::function<void(bool)> codeChanges_;
};
