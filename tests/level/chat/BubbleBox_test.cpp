/*
 * Measures the shipped bubble templates to check that their background grows around a long line
 * and shrinks back for a short one. Each template is read from the content folder, put under the
 * middle chat layer and shown through its own model, since the three models take different
 * arguments. The edges are compared relative to the bubble's root, first as authored, then after a
 * long line, then after a short one on the same instance. The last test replaces the text of a
 * bubble already up and expects the new fit without any time passing.
 */
#include "level/chat/BubbleBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/SceneFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "level/chat/ATCountShowChatModel.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/NormalChatModel.h"
#include "tests/level/chat/ChatSceneFixture.h"
#include "tests/support/RepoRoot.h"

namespace {

using engine::Node;
using engine::UiRect;

// Distances from the bubble's root, with y pointing up, so top - bottom and right - left give the
// height and the width.
struct Edges {
    float left, right, bottom, top;
};

// Against the bubble's root, which the showing moves.
Edges Of(const UiRect* r, const Node* bubble) {
    const auto c = r->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const engine::Vec3 o = bubble->Position();
    // Corner 0 is the bottom left and corner 2 the top right; these two are enough for the four
    // edges, because the box is not rotated.
    return {c[0].x - o.x, c[2].x - o.x, c[0].y - o.y, c[2].y - o.y};
}

// The shipped bubbles: a line of 29 characters cut into three of up to 13
// is far more than their authored 260 x 80 holds; a short one fits it.
const std::string kLong = "远道而来的客人请到我这里来看看今天新做的灯笼和糖画吧好不好";
const std::string kShort = "你好";

class BubbleBoxTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity();
    }

    // The shipped template `name` under the middle chat layer (unscaled, so
    // world units are the bubble's own).
    Node* Shipped(const std::string& name) {
        const auto path =
            qvtest::RepoRoot() / "content/resources/LevelCommonRes" / (name + ".json");
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        auto doc = engine::JsonValue::Parse(text.str());
        EXPECT_TRUE(doc) << path << ": " << doc.error;
        // A template that cannot be parsed fails the test and yields null, so callers assert on
        // the result before they use it.
        return doc ? engine::SceneFile::Instantiate(doc.value, mid_, name) : nullptr;
    }

    // One row per bubble type: the template's name, how to show a line with its model, and whether
    // the template has an arrow.
    struct Kind {
        std::string name;
        std::function<void(Node*, const std::string&)> show;
        bool arrow;
    };
    static std::vector<Kind> Kinds() {
        return {
            {"NormalChatModel",
             [](Node* n, const std::string& line) {
                 n->GetComponent<NormalChatModel>()->ShowChat({0, 0, 0}, line, nullptr, nullptr, 0,
                                                              ChatOffset::mid, true);
             },
             true},
            {"ATTriggerChatModel",
             [](Node* n, const std::string& line) {
                 // The count is joined to the line, so the text measured for this kind is longer
                 // than the line alone.
                 n->GetComponent<ATTriggerChatModel>()->ShowChat(
                     {0, 0, 0}, line, "<color=#8C1111>0/3</color>", nullptr, true, ChatOffset::mid);
             },
             true},
            {"ATCountShowChatModel",
             [](Node* n, const std::string& line) {
                 n->GetComponent<ATCountShowChatModel>()->ShowChat({0, 0, 0}, line, nullptr);
             },
             false},
        };
    }
};

TEST_F(BubbleBoxTest, ALongLineGrowsTheBackgroundAroundItAndTheArrowStaysUnderIt) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Node* bubble = Shipped(kind.name);
        ASSERT_NE(bubble, nullptr);
        auto* background = bubble->Find("main/img_di")->GetComponent<UiRect>();
        auto* box = bubble->Find("main/img_di/txt_content")->GetComponent<UiRect>();
        auto* text = box->GetNode()->GetComponent<engine::Text>();
        Node* arrowNode = bubble->Find("main/img_jiantou");
        // Checked in both directions: a template that should have an arrow must have one, and one
        // that should not must have none.
        ASSERT_EQ(arrowNode != nullptr, kind.arrow);
        UiRect* arrow = arrowNode ? arrowNode->GetComponent<UiRect>() : nullptr;
        // Taken before anything is shown; the later checks compare with these edges, and the two
        // assertions below make sure that the templates still have the size the long line is meant
        // to exceed.
        const Edges authored = Of(background, bubble);
        ASSERT_NEAR(authored.right - authored.left, 260, 1e-3);
        ASSERT_NEAR(authored.top - authored.bottom, 80, 1e-3);
        // How far the arrow reaches up into the background, as authored.
        const float overlap = arrow ? Of(arrow, bubble).top - authored.bottom : 0;

        kind.show(bubble, kLong);
        // The fit comes with the layout after a short wait, and the pop-in changes the scale for a
        // while; half a second lets both finish before world corners are read.
        StepSeconds(0.5);
        // The trigger bubble, for example, cuts the 29 characters into lines of 11, 10 and 8; the
        // other kinds cut at other places but also end up with three lines.
        ASSERT_EQ(text->LineCount(), 3);
        const Edges t = Of(box, bubble);
        EXPECT_GE(t.right - t.left, text->PreferredSize().x - 1e-3) << "every line in its box";
        EXPECT_GE(t.top - t.bottom, text->PreferredSize().y - 1e-3);
        const Edges b = Of(background, bubble);
        // Left, right, bottom and top in turn: the same padding on all four sides shows that the
        // background follows the text box and is not merely large enough.
        for (float gap : {t.left - b.left, b.right - t.right, t.bottom - b.bottom, b.top - t.top})
            EXPECT_NEAR(gap, BubbleBox::kPadding, 1e-3) << "the box holds the text, padded";
        EXPECT_NEAR(b.bottom, authored.bottom, 1e-3) << "it grows upwards, over the speaker";
        if (arrow) {
            const Edges a = Of(arrow, bubble);
            // The bottom edge stays where it was, so the arrow has to reach into the grown
            // background exactly as far as it did into the authored one.
            EXPECT_NEAR(a.top - b.bottom, overlap, 1e-3) << "the arrow hangs from the grown box";
            EXPECT_GT(a.left, b.left);
            EXPECT_LT(a.right, b.right);
        }

        // The pooled bubble shows a short line next: back to its authored box.
        kind.show(bubble, kShort);
        StepSeconds(0.5);
        const Edges s = Of(background, bubble);
        EXPECT_NEAR(s.left, authored.left, 1e-3);
        EXPECT_NEAR(s.right, authored.right, 1e-3);
        EXPECT_NEAR(s.bottom, authored.bottom, 1e-3);
        EXPECT_NEAR(s.top, authored.top, 1e-3);
        if (arrow) {
            EXPECT_NEAR(Of(arrow, bubble).top - s.bottom, overlap, 1e-3);
        }
    }
}

TEST_F(BubbleBoxTest, ReplacedTextRefitsAtOnceWhileTheBubbleShows) {
    Node* bubble = Shipped("ATTriggerChatModel");
    ASSERT_NE(bubble, nullptr);
    auto* model = bubble->GetComponent<ATTriggerChatModel>();
    auto* background = bubble->Find("main/img_di")->GetComponent<UiRect>();
    model->ShowChat({0, 0, 0}, kShort, "", nullptr, true, ChatOffset::mid);
    StepSeconds(0.5);
    // The short line fits the authored box, so this is the authored top edge.
    const float authoredTop = Of(background, bubble).top;
    // A count refresh with a longer request: no layout pass in between.
    model->FlashChatStr(kLong, "<color=#8C1111>1/3</color>", true);
    auto* box = bubble->Find("main/img_di/txt_content")->GetComponent<UiRect>();
    // Read right after the text was replaced, with no step of the clock, so a fit put off to a
    // later frame would fail here.
    EXPECT_NEAR(Of(background, bubble).top - Of(box, bubble).top, BubbleBox::kPadding, 1e-3);
    // The padding alone could also hold in a box that never grew; the extra 20 units show that it
    // really did.
    EXPECT_GT(Of(background, bubble).top, authoredTop + 20);
}

}  // namespace
