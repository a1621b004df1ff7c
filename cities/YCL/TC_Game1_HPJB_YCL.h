#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_HPJB_YCL;

// The restaurant's interior (the panel of the serving game), with the two
// steps of its door in the scene: the first tap opens the door, the open
// door leads in. Once the restaurant's souvenir was taken, its first opening
// of a visit lays the served dishes out again.
class TC_Game1_HPJB_YCL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_HPJB_YCL>& f);

    // The panel IntoScene opens: the restaurant itself.
    static constexpr int kRestaurantGameID = 0;

    void OpenGameWindow(std::function<void()> action) override;

    // The first call opens the door for good; later calls do nothing.
    void ClickDoor();
    void IntoScene();
    void CloseBtnShow();

    engine::Handle<engine::Node> openDoor;
    engine::Handle<engine::Node> closeDoor;
    engine::Handle<AT_IssueTask_HPJB_YCL> aT_IssueTask_HPJB_YCL;
    bool isOpen = false;
};
