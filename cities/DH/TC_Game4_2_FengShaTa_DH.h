#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

// The inside of the pagoda (gameID 4): a floor brick that comes away for
// good (kept in the city's level record), the passage beneath it down to the
// underground palace (gameID 5), and a headless statue whose head is back
// once slot 8 is done.
class TC_Game4_2_FengShaTa_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_2_FengShaTa_DH>& f);

    static constexpr int kPalaceGameID = 5;
    static constexpr int kHeadSlot = 8;
    static constexpr float kPalaceDelay = 0.5f;
    static constexpr int kFlagCity = 0;

    void OnStart() override;
    // The passage answers again at every opening.
    void OpenGameWindow(std::function<void()> action) override;

    void Z_ClickDiZhuan();
    void Z_ClickTongDao();

    engine::Handle<engine::Node> diaoxiang_head;
    std::vector<engine::Handle<engine::Node>> dizhuan;  // [0] in place, [1] removed
    engine::Handle<engine::Button> tongdao_button;
    std::string str = "isAlreadOpenDiGong";

private:
    void ShowBrickRemoved();
};
