// The twinkling stars of Fenghuang old town: each dims to 0.3 over 1.5 s,
// brightens back over its own time and starts again; with no time of its
// own it is bright again at once at 1.5 s and dims anew.
#include "cities/FHGZ/StarsBuling_FHGZ.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/cities/FHGZ/FHGZSceneFixture.h"

namespace {

class StarsTest : public fhgzscene::FHGZSceneTest {};

TEST_F(StarsTest, AStarDimsOverOneAndAHalfSecondsBrightensOverItsOwnTimeAndStartsAgain) {
    struct Case {
        float brighten;
        std::vector<std::pair<double, float>> alphaAt;  // seconds from the start
    };
    const std::vector<Case> cases = {
        {1.0f, {{0.75, 0.65f}, {1.45, 0.323f}, {2.0, 0.65f}, {2.6, 0.953f}}},
        {0.0f, {{0.75, 0.65f}, {1.45, 0.323f}, {1.6, 0.953f}, {2.25, 0.65f}}},
    };
    Finished({});
    LoadFHGZ();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brighten);
        engine::Node* n = engine::Node::Create("star_under_test");
        auto* sr = n->AddComponent<engine::SpriteRenderer>();
        sr->color = {1, 1, 1, 1};
        auto* star = n->AddComponent<StarsBuling_FHGZ>();
        star->toLighttimer = c.brighten;
        StepFrames(1);
        ASSERT_EQ(star->spriteRenderer.Get(), sr);
        double now = 0;
        for (const auto& [at, alpha] : c.alphaAt) {
            StepSeconds(at - now);
            now = at;
            EXPECT_NEAR(sr->color.a, alpha, 0.03) << "at " << at << " s";
        }
        engine::DestroyImmediate(n);
    }
}

}  // namespace
