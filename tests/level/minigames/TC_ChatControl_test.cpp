#include "level/minigames/TC_ChatControl.h"

#include <gtest/gtest.h>

#include <string>

#include "level/ElementContent.h"
#include "level/IElmement.h"
#include "level/chat/ChatElement.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using chattest::ChatSceneTest;

// A scene element whose component has the scene id `id`.
std::string WithId(const std::string& name, const std::string& type, const std::string& fields,
                   const std::string& position, int id) {
    std::string e = chattest::Element(name, type, fields, position);
    const std::string at = R"({"type": ")" + type + R"(", )";
    e.replace(e.find(at), at.size(), at + R"("id": )" + std::to_string(id) + ", ");
    return e;
}

class TCChatControlTest : public ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        // Two chat elements, a plain element and a loose tap part; the
        // control lists the first three as chatEle and the last as ele.
        LoadCity(WithId("Talker", "ChatElement", R"("chatStr": "你好")", "[0, 0, 0]", 1) + ", " +
                 WithId("Quiet", "ChatElement", R"("chatStr": "")", "[2, 0, 0]", 2) + ", " +
                 WithId("Plain", "IElmement", "", "[4, 0, 0]", 3) + ", " +
                 R"({"name": "Loose", "components": [{"type": "BoxCollider2D"},
                    {"type": "ElementContent", "id": 7}]},
                   {"name": "Control", "components": [{"type": "TC_ChatControl", "fields": {
                    "chatEle": [{"ref": 1}, {"ref": 2}, {"ref": 3}, null], "ele": [{"ref": 7}]}}]})");
        control_ = Get<TC_ChatControl>("Control");
        ASSERT_TRUE(control_);
    }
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
    for (const char* n : {"Talker", "Quiet", "Plain", "Loose"}) EXPECT_TRUE(Box(n)->Enabled()) << n;
}

}  // namespace
