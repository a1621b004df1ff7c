/*
 * Checks which 2D trigger events listeners hear, and in which order. A test builds named nodes
 * with Body, moves or alters them, then calls Step, which runs frames and returns the log of
 * events raised. Recorder components write to that log through gEvents, which the fixture points
 * at its own vector for the length of a test. Step empties the log first, so two states must have
 * a Step between them to be told apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ColliderWorld2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

// Body adds a Recorder without arguments, so the Recorder finds the log here. Set only while a
// fixture exists.
std::vector<std::string>* gEvents = nullptr;

class Recorder : public Behaviour, public TriggerListener2D {
public:
    std::function<void(Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        // Logged before the callback runs, since onEnter may destroy the other node and its name
        // could not be read afterwards.
        gEvents->push_back(Name() + " enter " + other.GetNode()->Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        gEvents->push_back(Name() + " exit " + other.GetNode()->Name());
    }
};

class Triggers2DTest : public qvtest::EngineTest {
protected:
    Triggers2DTest() { gEvents = &events; }
    // The vector dies with the fixture, so the pointer must not outlive it.
    ~Triggers2DTest() override { gEvents = nullptr; }

    template <class C = BoxCollider2D>
    C* Body(const std::string& name, Vec3 pos, bool trigger, bool listens = true) {
        Node* n = Node::Create(name);
        n->SetPosition(pos);
        auto* c = n->AddComponent<C>();
        c->isTrigger = trigger;
        if (listens) n->AddComponent<Recorder>();
        return c;
    }
    // Fixed steps are 0.02 s, frames 1/60 s: two frames always hold a step.
    std::vector<std::string> Step() {
        // Keeps only what the coming frames raise. The caller gets a copy, which a later call does
        // not clear.
        events.clear();
        StepFrames(2);
        return events;
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(Triggers2DTest, EnterOnceWhileOverlappingThenExitWhenApart) {
    BoxCollider2D* car = Body("car", {-5, 0, 0}, true);
    Body("Obstacles_1", {0, 0, 0}, false);
    EXPECT_EQ(Step(), Events{});
    car->GetNode()->SetPosition({-0.9f, 0, 0});  // boxes of 1 overlap by 0.1
    EXPECT_EQ(Step(), (Events{"car enter Obstacles_1", "Obstacles_1 enter car"}));
    EXPECT_EQ(Step(), Events{}) << "a lasting contact enters once";
    // Half widths of 0.5 and centres 1.2 apart leave a gap of 0.2.
    car->GetNode()->SetPosition({-1.2f, 0, 0});
    EXPECT_EQ(Step(), (Events{"car exit Obstacles_1", "Obstacles_1 exit car"}));
}

TEST_F(Triggers2DTest, PairsNeedATriggerAndTwoNodes) {
    // Centres 0.5 apart overlap by half a unit, so only the missing trigger flag keeps this pair
    // silent.
    Body("a", {0, 0, 0}, false);
    Body("b", {0.5f, 0, 0}, false);
    EXPECT_EQ(Step(), Events{}) << "two solid colliders raise nothing";

    Node* both = Node::Create("both");
    // Far from a and b, so only this node's own two colliders could raise an event. One is a
    // trigger, which leaves the shared node as the reason for silence.
    both->SetPosition({20, 0, 0});
    both->AddComponent<BoxCollider2D>()->isTrigger = true;
    both->AddComponent<CircleCollider2D>();
    both->AddComponent<Recorder>();
    EXPECT_EQ(Step(), Events{}) << "colliders of one node do not touch each other";
}

TEST_F(Triggers2DTest, ShapesOfEveryKindMeet) {
    auto* circle = Body<CircleCollider2D>("circle", {0, 0, 0}, true);
    auto* poly = Body<PolygonCollider2D>("poly", {0, 0, 0}, false);
    // A thin sliver along x + y = 2 (nearest the origin at distance 1.414)
    // whose bounds overlap the circle long before the sliver does.
    poly->points = {{0, 2}, {2, 0}, {2.1f, 0.1f}, {0.1f, 2.1f}};
    EXPECT_EQ(Step(), Events{});
    circle->radius = 1.4f;
    EXPECT_EQ(Step(), Events{});
    // 1.4 and 1.45 lie on either side of the distance 1.414, so contact has to begin between them.
    circle->radius = 1.45f;
    EXPECT_EQ(Step(), (Events{"circle enter poly", "poly enter circle"}));

    // A box wholly inside a polygon: no edges cross, still a contact.
    Body("box", {50, 50, 0}, true);
    auto* room = Body<PolygonCollider2D>("room", {50, 50, 0}, false);
    // Points are relative to the node: the room spans 47 to 53 on both axes and the box 49.5 to
    // 50.5, leaving 2.5 units between their edges.
    room->points = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
    EXPECT_EQ(Step(), (Events{"box enter room", "room enter box"}));
}

TEST_F(Triggers2DTest, DisablingExitsButDestroyingDropsSilently) {
    BoxCollider2D* car = Body("car", {0, 0, 0}, true);
    BoxCollider2D* wall = Body("wall", {0.5f, 0, 0}, false);
    Body("rock", {-0.5f, 0, 0}, false);
    EXPECT_EQ(Step(),
              (Events{"car enter wall", "wall enter car", "car enter rock", "rock enter car"}));

    // Only the collider is switched off. The wall's Recorder stays enabled on an active node, so
    // both sides still hear the exit.
    wall->SetEnabled(false);
    EXPECT_EQ(Step(), (Events{"car exit wall", "wall exit car"}));
    wall->SetEnabled(true);
    EXPECT_EQ(Step(), (Events{"car enter wall", "wall enter car"}));

    car->GetNode()->SetActive(false);
    // The car's own listener is on the inactive node and hears nothing.
    EXPECT_EQ(Step(), (Events{"rock exit car", "wall exit car"}));
    car->GetNode()->SetActive(true);
    // Two pairs with a listener on both sides give four events; their order is left open here.
    EXPECT_EQ(Step().size(), 4u);

    Destroy(wall->GetNode());
    // The car was touching the wall yet hears no exit, and its lasting contact with the rock adds
    // nothing.
    EXPECT_EQ(Step(), Events{});
    EXPECT_EQ(E().Service<ColliderWorld2D>().Colliders().size(), 2u);
}

TEST_F(Triggers2DTest, ListenerMayDestroyTheOtherDuringItsEnter) {
    BoxCollider2D* car = Body("car", {-5, 0, 0}, true);
    Body("coin", {0, 0, 0}, false);
    // The coin's node is gone once this returns, before its own listener has had its turn.
    car->GetComponent<Recorder>()->onEnter = [this](Collider2D& other) {
        E().DestroyImmediate(other.GetNode());
    };
    car->GetNode()->SetPosition({0, 0, 0});
    EXPECT_EQ(Step(), (Events{"car enter coin"})) << "the destroyed side hears nothing";
    EXPECT_EQ(Step(), Events{});
}

TEST_F(Triggers2DTest, RotatedBoxesMeetOnlyWhenTheirShapesDo) {
    // Two unit boxes 1.1 apart: apart when square, overlapping when one turns
    // 45 degrees (its half-diagonal is 0.707).
    BoxCollider2D* a = Body("a", {0, 0, 0}, true);
    Body("b", {1.1f, 0, 0}, false);
    EXPECT_EQ(Step(), Events{});
    // Turned, a reaches 0.707 towards b, whose near edge is 0.6 away; square, it reaches only 0.5.
    a->GetNode()->SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(Step(), (Events{"a enter b", "b enter a"}));
}

}  // namespace
