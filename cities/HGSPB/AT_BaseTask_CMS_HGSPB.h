#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_TaskBase.h"

// The order task, without a giver: its items are tapped in their index order,
// each turning to its second look. Item 0 starts the game (other first taps
// are ignored); a tap out of turn, an item already done included, loses it:
// failure text 901, then try-again text 900 (retry resets every look; giving
// up fails the task). The last item completes it and its souvenir shows there.
class AT_BaseTask_CMS_HGSPB : public AT_TaskBase {
public:
    static constexpr int kSlot = 1;
    static constexpr int kFailText = 901;
    static constexpr int kAgainText = 900;

    static void Describe(engine::Fields<AT_BaseTask_CMS_HGSPB>& f);

    void OnStart() override;
    // Replaces the base find handling.
    void ClickAchieveItem(int k) override;

    std::vector<engine::SpritePtr> sprites1;  // before the tap, by item index
    std::vector<engine::SpritePtr> sprites2;  // after it
    int idx = 0;                              // the next item to tap
    bool isOver = false;
    bool isGameStart = false;

private:
    void Retry();
    void GiveUp();
    void ShowLooks(const std::vector<engine::SpritePtr>& looks);
    static engine::SpritePtr LookAt(const std::vector<engine::SpritePtr>& looks, int i);
};
