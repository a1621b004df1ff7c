/*
 * Checks how an item binds to its task and how its flight and fade animations run. Each test works
 * on item 0 of task 0 and on its click area, which are separate nodes: the flight moves, scales
 * and fades the click area, while the fade squeezes the item itself. Stepped time picks out the
 * phases, and a counter shows that the callback runs once and when.
 */
#include "level/tasks/AT_TaskItem.h"

#include <gtest/gtest.h>

#include "engine/core/Action.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace {

using engine::Node;
using engine::Vec3;
using tasktest::TaskSceneTest;

class AT_TaskItemTest : public TaskSceneTest {
protected:
    void SetUp() override {
        TaskSceneTest::SetUp();
        LoadCity();
        item_ = Item(0, 0);
        content_ = item_->ElementContent();
    }
    AT_TaskItem* item_ = nullptr;
    ElementContent* content_ = nullptr;
};

TEST_F(AT_TaskItemTest, BindingKeepsOnlyATaskAsController) {
    // Gives the item an action first, so the later check for an empty list proves that binding
    // removed it.
    content_->SetL_ClickAction(engine::Action::From([] {}));
    item_->InitControlAndID(Issue(0));
    EXPECT_EQ(item_->controller.Get(), Issue(0));
    EXPECT_EQ(item_->GetItemControl<AT_IssueTask>(), Issue(0));
    EXPECT_EQ(item_->GetItemControl<AT_TaskBase>(), Issue(0));
    EXPECT_EQ(item_->GetTaskAchieveID(), 0);
    EXPECT_TRUE(content_->clickAction.Empty()) << "binding clears the item's tap actions";

    // A component that is not a task also replaces the old binding: the controller becomes null
    // and the id -1, which differs from the valid id 0 above.
    item_->InitControlAndID(content_);  // not a task
    EXPECT_EQ(item_->controller.Get(), nullptr);
    EXPECT_EQ(item_->GetItemControl<AT_TaskBase>(), nullptr);
    EXPECT_EQ(item_->GetTaskAchieveID(), -1);
}

TEST_F(AT_TaskItemTest, TheFoundFlightHidesTheItemForTheVisit) {
    item_->GetNode()->SetLocalEulerAngles({0, 0, 30});
    int done = 0;
    item_->TaskMoveUp({0, 0, 0}, false, [&] { ++done; });
    EXPECT_FALSE(content_->isOpenClick);
    EXPECT_NEAR(item_->GetNode()->LocalEulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(content_->GetNode()->LocalEulerAngles().z, 30, 1e-3)
        << "the turn moves onto the click area";

    // At 0.22 s the area is narrowed to 0.3, stretched to 1.2 and raised by 1, with the item still
    // active; by 0.32 s it has faded out and the item is hidden.
    StepSeconds(0.22);
    Node* area = content_->GetNode();
    EXPECT_NEAR(area->LocalScale().x, 0.3f, 1e-4);
    EXPECT_NEAR(area->LocalScale().y, 1.2f, 1e-4);
    EXPECT_NEAR(area->LocalPosition().y, 1, 1e-4);
    EXPECT_TRUE(item_->MainObj()->ActiveSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(item_->MainObj()->ActiveSelf());
    EXPECT_NEAR(content_->SprteR()->color.a, 0, 1e-4);
    EXPECT_EQ(done, 1);
    // Another second shows that without the move down nothing brings the item back.
    StepSeconds(1);
    EXPECT_FALSE(item_->MainObj()->ActiveSelf());
}

// Hidden at 0.4 s, back at (5, 6) by 0.5 s, finished by 0.95 s. The callback waits for the whole
// return, whereas a flight without it reports as soon as the item is hidden.
TEST_F(AT_TaskItemTest, WithMoveDownTheItemComesBackAtTheStartPosition) {
    int done = 0;
    item_->TaskMoveUp({5, 6, 0}, true, [&] { ++done; });
    StepSeconds(0.4);
    EXPECT_FALSE(item_->MainObj()->ActiveSelf()) << "0.2 s hidden after the fade";
    StepSeconds(0.1);
    EXPECT_TRUE(item_->MainObj()->ActiveSelf());
    EXPECT_NEAR(item_->MainObj()->Position().x, 5, 1e-4);
    EXPECT_NEAR(item_->MainObj()->Position().y, 6, 1e-4);
    EXPECT_EQ(done, 0);
    StepSeconds(0.45);
    EXPECT_EQ(done, 1);
    Node* area = content_->GetNode();
    EXPECT_NEAR(area->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(area->LocalPosition().y, 0, 1e-4);
    EXPECT_NEAR(content_->SprteR()->color.a, 1, 1e-4);
}

// The area starts at 10 and the item at 30; the result is 30, not 40. The first flight leaves the
// item at 0, so the second one sets the area to 0.
TEST_F(AT_TaskItemTest, TheClickAreaTakesTheItemsTurnInPlaceOfItsOwn) {
    content_->GetNode()->SetLocalEulerAngles({0, 0, 10});
    item_->GetNode()->SetLocalEulerAngles({0, 0, 30});
    item_->TaskMoveUp({0, 0, 0}, true, nullptr);
    EXPECT_NEAR(content_->GetNode()->LocalEulerAngles().z, 30, 1e-3) << "set, not added";
    // Lets the first flight finish, so the second starts from an item at rest.
    StepSeconds(1);
    item_->TaskMoveUp({0, 0, 0}, true, nullptr);
    EXPECT_NEAR(content_->GetNode()->LocalEulerAngles().z, 0, 1e-3)
        << "a second flight hands over the item's turn, now 0";
}

TEST_F(AT_TaskItemTest, FadingSqueezesTheWidth) {
    int done = 0;
    item_->ItemFade([&] { ++done; });
    StepSeconds(0.25);
    EXPECT_NEAR(item_->GetNode()->LocalScale().x, 0, 1e-4);
    EXPECT_NEAR(item_->GetNode()->LocalScale().y, 1, 1e-4);
    EXPECT_EQ(done, 1);
}

}  // namespace
