/*
 * Checks that one switch on the chat control turns the tap boxes of all its listed objects off and
 * on. The fixture loads a city with four tappable objects and a control that refers to them
 * through two lists, chatEle and ele. The test then calls SetChatBoxState and reads each collider
 * back by node name.
 */
#include "level/minigames/TC_ChatControl.h"

#include <gtest/gtest.h>

#include <string>

#include "level/ElementContent.h"
#include "level/IElmement.h"
#include "level/chat/ChatElement.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using chattest::ChatSceneTest;
namespace sb = qvtest::scene;

class TCChatControlTest : public ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        // Two chat elements, a plain element and a loose tap part; the
        // control lists the first three as chatEle and the last as ele.
        using chattest::Element, sb::Comp, sb::List, sb::Members, sb::Obj, sb::Ref;
        // The ids given to the objects are what the control's lists refer to: 1 to 3 in chatEle, 7
        // in ele. The list also ends in a null entry, which the switch has to pass over.
        LoadCity(
            {Element("Talker", "ChatElement", Members({{"chatStr", "你好"}}), List(0, 0, 0), 1),
             Element("Quiet", "ChatElement", Members({{"chatStr", ""}}), List(2, 0, 0), 2),
             Element("Plain", "IElmement", engine::JsonValue::MakeObject(), List(4, 0, 0), 3),
             Obj("Loose").With({Comp("BoxCollider2D"), Comp("ElementContent").Id(7)}),
             Obj("Control").With(Comp("TC_ChatControl")
                                     .Field("chatEle", List(Ref(1), Ref(2), Ref(3), nullptr))
                                     .Field("ele", sb::Refs({7})))});
        control_ = Get<TC_ChatControl>("Control");
        ASSERT_TRUE(control_);
    }
    // An element is asked for its content; a loose part, having no element, carries the content on
    // its own node.
    engine::BoxCollider2D* Box(const std::string& name) {
        engine::Node* n = engine::Node::FindInScenes(name, true);
        IElmement* e = n->GetComponent<IElmement>();
        ElementContent* c = e ? e->ElementContent() : n->GetComponent<ElementContent>();
        return c ? c->Box2D() : nullptr;
    }
    TC_ChatControl* control_ = nullptr;
};

TEST_F(TCChatControlTest, ListedChatElementsChatAndEveryListedBoxFollowsTheSwitch) {
    // At creation: a chat element with a line answers taps; one without stays off.
    EXPECT_TRUE(Box("Talker")->Enabled());
    EXPECT_FALSE(Box("Quiet")->Enabled());

    control_->SetChatBoxState(false);
    for (const char* n : {"Talker", "Quiet", "Plain", "Loose"})
        EXPECT_FALSE(Box(n)->Enabled()) << n;
    control_->SetChatBoxState(true);
    // Quiet started with its box off, yet it is on now: the switch sets every listed box alike and
    // does not restore the state from creation.
    for (const char* n : {"Talker", "Quiet", "Plain", "Loose"}) EXPECT_TRUE(Box(n)->Enabled()) << n;
}

}  // namespace
