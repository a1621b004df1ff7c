/*
 * Checks how a scene element finds its parts, sizes its click box and answers taps. SetUp builds
 * one element from a scene document and keeps pointers to its IElmement, its content and a
 * listener. Actions added in code and events wired in the document both append to one shared log,
 * so a test can compare what ran and in which order. The log has to be cleared between steps that
 * compare it whole.
 */
#include "level/ElementContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "engine/content/ComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "level/IElmement.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TestEngine.h"

namespace {

namespace sb = qvtest::scene;

using namespace engine;

std::vector<std::string> gRan;

// The document can reach Wired by name because Describe lists it; Hit is bound from code alone.
class Listener : public Behaviour {
public:
    static void Describe(Fields<Listener>& f) { f.Method("Wired", &Listener::Wired); }
    void Hit() { gRan.push_back("hit"); }
    void Wired() { gRan.push_back("wired"); }
};

QV_COMPONENT(Listener);

class ElementContentTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        gRan.clear();
        RegisterEngineComponents();
        // element / main / content, with a 100 x 50 pixel sprite at 100 ppu.
        auto texture = std::make_shared<Texture>(Texture{"t.png", 128, 128});
        // At 100 pixels per unit this sprite measures 1 x 0.5 units, the base of the box sizes
        // expected below.
        sprite_ = std::make_shared<Sprite>("t:s", texture, Rect{0, 0, 100, 50});
        JsonValue doc =
            sb::Scene{sb::Obj("L").Id(1).With(sb::Comp("Listener")),
                      sb::Obj("Giver")
                          .Scale(2, 3)
                          .With(sb::Comp("IElmement").Field("isTopElement", true))
                          .Child(sb::Obj("main").Children(
                              {sb::Obj("chatPos"),
                               sb::Obj("content").With(
                                   {sb::Comp("SpriteRenderer"), sb::Comp("BoxCollider2D"),
                                    sb::Comp("ElementContent")
                                        .Field("boxSizeOffset", sb::List(0.5, 0.25))
                                        .Field("clickEvent", sb::List(sb::Call(1, "Wired")))})}))}
                .Doc();
        // The document is captured by value because the builder runs later, when the scene is
        // loaded.
        E().Scenes().Register("T", [doc](Scene& s) { return SceneFile::BuildScene(doc, s, "T"); });
        E().Scenes().LoadScene("T");
        StepFrames(1);
        element_ = Find("Giver")->GetComponent<IElmement>();
        content_ = element_->ElementContent();
        listener_ = Find("L")->GetComponent<Listener>();
    }
    SpritePtr sprite_;
    IElmement* element_ = nullptr;
    ElementContent* content_ = nullptr;
    Listener* listener_ = nullptr;
};

TEST_F(ElementContentTest, LayoutIsFoundAndThePanelFlagCopied) {
    ASSERT_NE(content_, nullptr);
    EXPECT_EQ(element_->MainObj()->Name(), "main");
    EXPECT_EQ(element_->ChatPos()->Name(), "chatPos");
    EXPECT_TRUE(content_->isTcElementContent) << "copied from isTopElement when created";

    element_->SetElementSprite(sprite_);
    // The sprite's pixels times the element's own scale: 100 * 2 = 200 and 50 * 3 = 150.
    EXPECT_EQ(element_->ELementSpriteSize(), Vec2(200, 150));
    content_->GetNode()->SetLocalScale({4, 4, 1});
    content_->RestImgeSize();
    EXPECT_EQ(content_->GetNode()->LocalScale(), Vec3(1, 1, 1));
    content_->RestAndEnlargeBoxSize();
    // The sprite's width plus the offset, 1 + 0.5, enlarged by 1.2 gives 1.8; the height is (0.5 +
    // 0.25) * 1.2 = 0.9.
    EXPECT_NEAR(content_->Box2D()->size.x, 1.5f * 1.2f, 1e-5);
    EXPECT_NEAR(content_->Box2D()->size.y, 0.75f * 1.2f, 1e-5);
    content_->SetLayerValue(7);
    EXPECT_EQ(content_->LayerValue(), 7);
}

TEST_F(ElementContentTest, TapsRunCodeActionsOnceEachThenWiredEvents) {
    Action hit = Action::Bind(listener_, &Listener::Hit);
    content_->AddL_ClickAction(hit);
    // Two bound actions are equal when they name the same object and method, so this separately
    // made one counts as a duplicate.
    content_->AddL_ClickAction(Action::Bind(listener_, &Listener::Hit));  // equal: not added twice
    Action plain = Action::From([] { gRan.push_back("plain"); });
    content_->AddL_ClickAction(plain);
    // Single and double taps keep separate lists, so the same action may sit in both.
    content_->AddL_DoubleClickAction(plain);

    content_->Click(false);
    EXPECT_EQ(gRan, (std::vector<std::string>{"hit", "plain", "wired"}));
    gRan.clear();
    content_->Click(true);
    EXPECT_EQ(gRan, (std::vector<std::string>{"plain"})) << "no wired double-tap event";

    gRan.clear();
    content_->SetClickState(false);
    content_->Click(false);
    EXPECT_TRUE(gRan.empty()) << "closed clicks silence code and wired actions";
    content_->SetClickState(true);

    // Removal goes by equality too, and leaves the other code action and the wired event in place.
    content_->RmL_ClickAtion(hit);
    content_->Click(false);
    EXPECT_EQ(gRan, (std::vector<std::string>{"plain", "wired"}));

    gRan.clear();
    // Clears both lists: the double tap below adds nothing to the log, and the one entry comes
    // from the single tap's wired event.
    content_->RmL_AllAction();
    content_->Click(false);
    content_->Click(true);
    EXPECT_EQ(gRan, (std::vector<std::string>{"wired"})) << "wired events stay";

    // A bound action of a destroyed object stays silent.
    gRan.clear();
    content_->SetL_ClickAction(hit);
    // The code action and the wired event both target this listener, so destroying it must silence
    // the two together.
    DestroyImmediate(listener_->GetNode());
    content_->Click(false);
    EXPECT_TRUE(gRan.empty());

    content_->SetBoxState(false);
    EXPECT_FALSE(content_->Box2D()->Enabled());
}

}  // namespace
