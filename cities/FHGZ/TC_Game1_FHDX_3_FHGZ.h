#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_FHDX_FHGZ;

// The house's second floor (gameID 3): a door sealed by talismans. Three
// talisman taps (any, the same one counts again) open it; the open door
// (or the skip, ad kind 13) leads up to the third floor, the walk-down
// control back to the first.
//
// Layout: each talisman image has a button on its node.
class TC_Game1_FHDX_3_FHGZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_FHDX_3_FHGZ>& f);

    TC_Game1_FHDX_3_FHGZ();

    static constexpr int kGameID = 3;
    static constexpr int kTearsToOpen = 3;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;

    void Z_ClickFuZhi(engine::Image* img);
    // Up to the third floor.
    void Z_ClickOpenDoor();
    // Down to the first floor.
    void WalkDown();
    void OpenChuFa();
    // Up at once, by the floor's paid skip (an ad of kind 13 labelled 0).
    void SkipGame() override;
    // The door and the walk-down control take taps again (back from above).
    void ReopenWays();

    engine::Handle<AT_IssueTask_FHDX_FHGZ> aT_IssueTask_FHDX_FHGZ;
    std::vector<engine::Handle<engine::Image>> images_fuzhi;
    engine::Handle<engine::Image> doorImg;
    engine::SpritePtr opendoorSprite;
    engine::Handle<engine::Image> walkDownImg;
    engine::Handle<engine::Node> skipButton;
    int rightTimes = 0;  // talisman taps so far
protected:
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    int SkipAdvID() const override { return 0; }
};
