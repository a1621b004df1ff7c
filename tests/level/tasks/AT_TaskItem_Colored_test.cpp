/*
 * Taps a coloured item and looks at the bubble it opens: its background must follow the colour set
 * by the task, its offset is fixed to the middle, and the tap is not reported as small talk. The
 * Tap helper gives the bubble three distinct sprites, so the sprite shown tells which colour was
 * used.
 */
#include "level/tasks/AT_TaskItem_Colored.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/chat/NormalChatModel.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

namespace sb = qvtest::scene;

class ColoredItemTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity({chattest::Element(
            "Animal", "AT_TaskItem_Colored",
            sb::Members({{"chatStr", "它去喝水了"}, {"elementID", 7}, {"chatOffset", 1}}))});
        elements_->InitElememt();
        item_ = Get<AT_TaskItem_Colored>("Animal");
    }
    // The bubble the item shows, with three marked background sprites.
    NormalChatModel* Tap() {
        item_->ElementContent()->Click(false);
        StepSeconds(0.01);
        auto* bubble = mid_->GetComponentInChildren<NormalChatModel>();
        // Filled only while empty, so a bubble that already has its sprites keeps them and di_
        // stays at three entries, with di_[k] standing for colour k.
        if (bubble && bubble->sprite_Di.empty()) {
            auto tex = std::make_shared<engine::Texture>(engine::Texture{"t.png", 8, 8});
            for (int i = 0; i < 3; ++i)
                di_.push_back(std::make_shared<engine::Sprite>("di" + chattest::Str(i), tex,
                                                               engine::Rect{0, 0, 8, 8}));
            bubble->sprite_Di = di_;
        }
        StepSeconds(0.1);
        return bubble;
    }
    AT_TaskItem_Colored* item_ = nullptr;
    std::vector<engine::SpritePtr> di_;
};

TEST_F(ColoredItemTest, TheTaskSetsTheColourTheBubbleUsesTheMiddleOffsetAndNoChatIsReported) {
    ASSERT_TRUE(item_);
    item_->SetChatColorType(1);
    item_->Init_Chat(true, "它去喝水了");  // the chat set-up keeps the task's colour
    NormalChatModel* bubble = Tap();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->img_di->GetSprite(), di_[1]);
    EXPECT_EQ(bubble->chatOffset, ChatOffset::mid) << "the authored left offset is not used";
    EXPECT_TRUE(level_->onClickElemnt.empty()) << "a task's line is not small talk";

    // Long enough for the first bubble to close; the second tap must open a bubble with the new
    // colour.
    StepSeconds(3.5);
    ASSERT_FALSE(item_->isShowingChat);
    item_->SetChatColorType(0);
    bubble = Tap();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->img_di->GetSprite(), di_[0]);
}

}  // namespace
