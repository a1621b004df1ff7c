// The hall's product card, over the level card's layout.

#include "hall/map/CollectInfoTC_Hall.h"

#include <gtest/gtest.h>

#include <string>

#include "data/SpecialtyCFG.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "tests/level/cards/CardRig.h"
#include "tests/platform/PlatformTestRig.h"

namespace {

// Builds the hall's card from the shipped level card by changing the component's class name in the
// layout text, so both classes must fit the same fields.
class CollectInfoTC_HallTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Must come before Instantiate, which needs the component names in the layout to be known.
        engine::RegisterEngineComponents();
        std::string layout = cardtest::ShippedResource("CollectInfoTC_Level");
        // The search text is 21 characters long with its quotes. The loop ends because the
        // replacement does not contain it.
        for (size_t at; (at = layout.find("\"CollectInfoTC_Level\"")) != std::string::npos;)
            layout.replace(at, 21, "\"CollectInfoTC_Hall\"");
        auto doc = engine::JsonValue::Parse(layout);
        ASSERT_TRUE(doc.ok);
        card_ = engine::SceneFile::Instantiate(doc.value, nullptr, "card")
                    ->GetComponent<CollectInfoTC_Hall>();
        ASSERT_TRUE(card_);
        row_.specialtyName = "葡萄干";
        row_.specialtyDescription = "甜";
    }
    CollectInfoTC_Hall* card_ = nullptr;
    SpecialtyCFG row_;
};

TEST_F(CollectInfoTC_HallTest, ALockedProductIsDimmedAndTheCardClosesBesideOnlyOnceOpen) {
    card_->OpenWindow(17, true, &row_);
    EXPECT_EQ(Events(), std::vector<std::string>{"tc_xq_n_hall 17"});
    EXPECT_EQ(card_->img_Collect_Normal->GetColor(), (engine::Color{0.2f, 0.2f, 0.2f, 0.2f}));
    EXPECT_EQ(card_->txt_Title->GetText(), "葡萄干");
    EXPECT_EQ(card_->txt_SpeDes->GetText(), "甜");
    // Right after opening, this close is ignored; it works once 0.55 seconds have passed.
    card_->Z_CLoseWinowWhite();
    EXPECT_TRUE(card_->IsOpen());
    StepSeconds(0.55);
    card_->Z_CLoseWinowWhite();
    EXPECT_FALSE(card_->IsOpen());
    EXPECT_EQ(card_->nowSpecialID, -1);

    card_->OpenWindow(17, false, &row_);
    EXPECT_EQ(card_->img_Collect_Normal->GetColor(), (engine::Color{1, 1, 1, 1}));
    // The close button needs no such wait: no time has passed since this second opening.
    card_->Z_BtnClick_CLoseWindow();
    EXPECT_FALSE(card_->IsOpen());
}

}  // namespace
