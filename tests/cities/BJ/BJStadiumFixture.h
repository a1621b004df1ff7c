#pragma once

// Beijing's shipped scene for the stadium games' tests (the diving game and
// the race), with the steps they share: a reward taken from a giver who
// stands in its panel, the loss pop-ups answered, the bar slot's state.

#include <algorithm>
#include <string>
#include <vector>

#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "tests/cities/BJ/BJSceneFixture.h"

namespace bjstadium_test {

class BJStadiumTest : public bjscene::BJSceneTest {
protected:
    // The countdown of the bar slot that holds `slot` is paused.
    bool SlotPaused(int slot) {
        PassCollectBox::SlotSearch info;
        bar_->isTriggerATElement(slot, info);
        PassCollectItem* item = info.item.Get();
        return item && item->isPauseTime;
    }
    static std::string TextAt(const std::string& path) {
        engine::Text* t = Get<engine::Text>(path);
        return t ? t->GetText() : std::string("<none>");
    }
};

}  // namespace bjstadium_test
