// The first city's two souvenir elements with their own pop-in sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cities/DH/AT_CollectElement_DFZ_DH.h"
#include "cities/DH/AT_CollectElement_JGSL_DH.h"
#include "tests/cities/DH/DHSmallFixture.h"

namespace {

using tasktest::Element;

class SouvenirSizeTest : public dhsmall::DHSmallTest {};

TEST_F(SouvenirSizeTest, EachPlacePopsItsSouvenirInAtItsOwnSizes) {
    struct Case {
        const char* type;
        float contentStart;
        float glow;  // with size_guang 1.5
    };
    // The base type and JGSL_DH take the glow size from size_guang, while DFZ_DH shows 0.8
    // although the scene gives it 1.5 too. The content's starting scale differs in all three.
    const std::vector<Case> cases = {
        {"AT_CollectElement", 0.6f, 1.5f},
        {"AT_CollectElement_DFZ_DH", 1.0f, 0.8f},
        {"AT_CollectElement_JGSL_DH", 0.2f, 1.5f},
    };
    auto texture = std::make_shared<engine::Texture>(engine::Texture{"g.png", 64, 64});
    auto glow = std::make_shared<engine::Sprite>("g:glow", texture, engine::Rect{0, 0, 64, 64});
    for (const Case& c : cases) {
        LoadDH({Element("Sou", c.type, 50, qvtest::scene::Members({{"size_guang", 1.5}}))});
        auto* sou = Get<AT_CollectElement>("Sou");
        ASSERT_TRUE(sou) << c.type;
        sou->sprites_guang = {glow, glow};
        sou->Hide();  // as its task does at creation
        // Show does nothing visible until isInit is set, so the same call is made twice, once on
        // each side of the flag.
        sou->Show();
        EXPECT_FALSE(sou->MainObj()->ActiveSelf()) << c.type << ": waits for its task";
        sou->isInit = true;
        sou->Show();
        engine::Node* main = sou->MainObj();
        EXPECT_TRUE(main->ActiveSelf()) << c.type;
        // Read before any time passes, while the content is still at the scale from which it pops
        // in. A step before this line would measure the animation and not its start.
        EXPECT_FLOAT_EQ(sou->ElementContent()->GetNode()->LocalScale().x, c.contentStart) << c.type;
        for (const char* name : {"guang", "guang_bg"}) {
            engine::Node* g = main->FindChildByName(name);
            ASSERT_TRUE(g) << c.type << " " << name;
            EXPECT_FLOAT_EQ(g->LocalScale().x, c.glow) << c.type << " " << name;
        }
        StepSeconds(0.25);
        // The main object is a different node from the content measured above, and it must have
        // reached full size within 0.25 s.
        EXPECT_NEAR(main->LocalScale().x, 1, 1e-4) << c.type << ": popped in";
    }
}

}  // namespace
