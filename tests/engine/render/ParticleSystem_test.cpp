/*
 * Drives particle systems through activation, Play, Stop and Clear, and judges the result by
 * IsPlaying alone. The first test steps engine time to see when a one-shot ends and which
 * activations start play again. The second checks how Play and Stop carry from a system to one on
 * a child node.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class ParticleSystemTest : public qvtest::EngineTest {};

TEST_F(ParticleSystemTest, PlaysOnActivationAndOneShotsEndAfterTheirDuration) {
    Node* fx = Node::Create("fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()) << "plays on awake by default";

    ps->loop = false;
    ps->duration = 0.5f;
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    StepSeconds(0.4);
    EXPECT_TRUE(ps->IsPlaying());
    ps->Play();  // already playing: carries on rather than restarting
    // The two steps add up to 0.6 s, past the 0.5 s duration. Had the second Play restarted the
    // clock, 0.2 s would have run and the system would still be playing.
    StepSeconds(0.2);
    EXPECT_FALSE(ps->IsPlaying());

    ps->loop = true;
    ps->Play();
    StepSeconds(3);
    EXPECT_TRUE(ps->IsPlaying());
    ps->Clear();
    EXPECT_TRUE(ps->IsPlaying()) << "clearing particles does not stop the system";

    fx->SetActive(false);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    EXPECT_FALSE(ps->IsPlaying()) << "an inactive node plays nothing";
    fx->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying()) << "play on awake again on each activation";

    ps->playOnAwake = false;
    fx->SetActive(false);
    fx->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, ChildrenFollowUnlessAskedNotTo) {
    Node* fx = Node::Create("fx");
    auto* root = fx->AddComponent<ParticleSystem>();
    auto* spark = Node::Create("spark", fx)->AddComponent<ParticleSystem>();
    root->Stop();
    EXPECT_FALSE(spark->IsPlaying());
    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(spark->IsPlaying());
    root->Play();
    EXPECT_TRUE(spark->IsPlaying());
    root->Stop(false);
    EXPECT_TRUE(spark->IsPlaying());
}

}  // namespace
