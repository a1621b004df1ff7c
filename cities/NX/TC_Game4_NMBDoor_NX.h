#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

// The door before the fight (gameID 4): the fifth tap on the door changes
// its look; the way in closes this panel and opens the fight (gameID 5).
class TC_Game4_NMBDoor_NX : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_NMBDoor_NX>& f);

    static constexpr int kFightGameID = 5;
    static constexpr int kTapsToOpen = 5;

    void OpenGameWindow(std::function<void()> action) override;
    void Z_ClickWhite();
    void Z_ClickOpen();

    std::vector<engine::Handle<engine::Node>> doors;
    engine::Handle<engine::Image> openImg;
    int clickCount = 0;
};
