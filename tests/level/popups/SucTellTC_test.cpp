/*
 * Checks how one pop-up gathers several finished tasks and passes the close on to their givers.
 * Opening by task ID appends to souIDList and swaps the head picture; closing goes through that
 * list, calls the givers found in the task manager and empties it. Opening with a sprite changes
 * only the picture.
 */
#include "level/popups/SucTellTC.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/support/level/PopupRig.h"

namespace {

using popuptest::PopupTest;

// A giver task that counts its offers of the souvenir.
class OfferingTask : public AT_IssueTask {
public:
    void AfterTellFinishShowRewardPanel() override { ++offers; }
    int offers = 0;
};

TEST_F(PopupTest, ClosingTheTellLetsEveryToldGiverOfferItsSouvenirOnce) {
    ATBaseMananger* tasks = engine::Node::Create("Tasks")->AddComponent<ATBaseMananger>();
    // Fifteen entries make indices 5 and 7 valid; the sprite list below has the same length
    // because both are indexed by task ID.
    tasks->baseItems.resize(15);
    auto* a = engine::Node::Create("A")->AddComponent<OfferingTask>();
    auto* b = engine::Node::Create("B")->AddComponent<OfferingTask>();
    tasks->baseItems[5] = a;
    tasks->baseItems[7] = b;
    // Slot 0 holds a task without a giver, which has nothing to offer.
    tasks->baseItems[0] = engine::Node::FindInScenes("Task0", true)->GetComponent<AT_TaskBase>();
    auto headA = std::make_shared<engine::Sprite>();
    auto headB = std::make_shared<engine::Sprite>();
    tasks->sprite_HeadIcon.assign(15, nullptr);
    tasks->sprite_HeadIcon[5] = headA;
    tasks->sprite_HeadIcon[7] = headB;

    SucTellTC* tell = popups_->GetSucTellTC();
    ASSERT_TRUE(tell && tell->img_HeadIcon);
    // The window is already open for the second and third calls, which add their IDs in call order
    // instead of replacing the first.
    for (int id : {5, 0, 7}) tell->OpenSucWindow(id);
    EXPECT_EQ(tell->souIDList, (std::vector<int>{5, 0, 7}));
    EXPECT_EQ(tell->img_HeadIcon->GetSprite(), headB) << "the head shows the last one";
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(tell->main->LocalScale().x, 1.0f);

    Press(tell->GetNode(), "main/btn");
    Press(tell->GetNode(), "main/btn");  // during the scale-out
    // Still one offer each after two taps: the list is emptied on the first, before the scale-out
    // ends.
    EXPECT_EQ(a->offers, 1);
    EXPECT_EQ(b->offers, 1);
    EXPECT_TRUE(tell->souIDList.empty());
    EXPECT_FALSE(tell->IsOpen());
    StepSeconds(0.25);
    EXPECT_FALSE(Shown(tell->main));
    EXPECT_FALSE(Shown(tell->zhezhao));

    // A head given directly records no task.
    tell->OpenSucWindow(headA);
    EXPECT_TRUE(tell->souIDList.empty());
    EXPECT_EQ(tell->img_HeadIcon->GetSprite(), headA);
}

}  // namespace
