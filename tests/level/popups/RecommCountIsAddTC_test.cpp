/*
 * Takes the hint offer through its entrance and then through a refused ad request, an accepted one
 * and the close button. Whether the window closes after the ad button depends on the request being
 * accepted, so the refused case has to come first, while the same window is still open.
 */
#include "level/popups/RecommCountIsAddTC.h"

#include <gtest/gtest.h>

#include "level/cards/RecommendBox.h"
#include "tests/support/level/PopupRig.h"

namespace {

using engine::AdResult;
using popuptest::PopupTest;

TEST_F(PopupTest, TheHintOfferEntersThenClosesOnlyWhenTheAdRequestIsAccepted) {
    RecommCountIsAddTC* offer = popups_->GetRecommCountIsAddTC();
    ASSERT_TRUE(offer && offer->canvansGroup && offer->obj_Close);
    auto* box = engine::Node::Create("Box")->AddComponent<RecommendBox>();
    offer->OpenWindow(box);
    EXPECT_EQ(offer->box.Get(), box);
    // The close button appears and the group turns interactable only after the entrance, here
    // within 0.35 s.
    EXPECT_FALSE(Shown(offer->obj_Close));
    EXPECT_FALSE(offer->canvansGroup->Interactable());
    EXPECT_FLOAT_EQ(offer->main->LocalScale().x, 0.85f);
    StepSeconds(0.35);
    EXPECT_TRUE(Shown(offer->obj_Close));
    EXPECT_TRUE(offer->canvansGroup->Interactable());
    EXPECT_FLOAT_EQ(offer->canvansGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(offer->main->LocalScale().x, 1.0f);

    // No ad ready: the request is refused and the offer stays.
    NextAd(AdResult::NotReady);
    StepFrames(2);
    Press(offer->GetNode(), "main/btn_Ad");
    EXPECT_TRUE(offer->IsOpen());

    // A free-ad card is accepted at once.
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    Press(offer->GetNode(), "main/btn_Ad");
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_FALSE(Shown(offer->zhezhao));
    EXPECT_EQ(Events().back(), "mianguanggao 12/2");

    offer->OpenWindow(box);
    StepSeconds(0.35);
    Press(offer->GetNode(), "main/btn_Close");
    EXPECT_FALSE(offer->IsOpen());
}

}  // namespace
