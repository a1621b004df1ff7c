/*
 * Plays the two-gecko task in a small built scene. Taps move each gecko up its three stops, a
 * fourth tap removes it, and once both are gone "dongkou" disappears and the souvenir shows. The
 * objects carry numeric ids, and the task component reaches its geckos, stops, armatures and tap
 * parts through references to them. Load builds the scene and fetches the task but does not start
 * it, so a test that needs the souvenir calls InitTask itself.
 */
#include "cities/DH/AT_TaskBase_DFZ_DH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DH/AT_CollectElement_DFZ_DH.h"
#include "tests/cities/DH/DHSmallFixture.h"

namespace {

namespace sb = qvtest::scene;

// A gecko (node `id`) with its one-shot climb (armature id + 1) and its tap
// part (id + 2).
sb::Obj Gecko(const std::string& name, int id, int x) {
    // A single 0.5 s run lets the tests look in at 0.25 s, mid-climb, and again at 0.55 s, when it
    // is over.
    const engine::JsonValue climb =
        sb::Members({{"name", "newAnimation"}, {"duration", 0.5}, {"repeatCount", 1}});
    return sb::Obj(name)
        .Id(id)
        .Position(x, 0, 0)
        .With(sb::Comp("ArmaturePlayer")
                  .Id(id + 1)
                  .Field("animations", sb::Members({{"animations", sb::List(climb)}})))
        .Child(sb::Obj("content").With(
            {sb::Comp("BoxCollider2D"), sb::Comp("ElementContent").Id(id + 2)}));
}

sb::Obj Stop(int id, int x, int y) {
    return sb::Obj("stop" + std::to_string(id)).Id(id).Position(x, y, 0);
}

// Left gecko at x -2 climbing to (-2, 1..3), right at x 2 to (2, 1..3).
std::vector<sb::Obj> Geckos() {
    // Each gecko takes three ids in a row: 100 is the left node, 101 its armature and 102 its tap
    // part, and the right one has 110 to 112. The task's reference lists repeat these numbers,
    // left before right, so a changed id must be changed there too.
    return {Gecko("bihuL", 100, -2),
            Gecko("bihuR", 110, 2),
            Stop(121, -2, 1),
            Stop(122, -2, 2),
            Stop(123, -2, 3),
            Stop(131, 2, 1),
            Stop(132, 2, 2),
            Stop(133, 2, 3),
            sb::Obj("dongkou").Id(140).Position(0, 4, 0),
            tasktest::Element("Sou14", "AT_CollectElement_DFZ_DH", 148),
            sb::Obj("Task14").With(sb::Comp("AT_TaskBase_DFZ_DH")
                                       .Id(150)
                                       .Field("achievementID", 14)
                                       .Field("finishElement", sb::Ref(148))
                                       .Field("_eleContents", sb::Refs({102, 112}))
                                       .Field("pathL", sb::Refs({121, 122, 123}))
                                       .Field("pathR", sb::Refs({131, 132, 133}))
                                       .Field("bihuL", sb::Ref(100))
                                       .Field("bihuR", sb::Ref(110))
                                       .Field("dongkou", sb::Ref(140))
                                       .Field("armatures", sb::Refs({101, 111})))};
}

class DFZTest : public dhsmall::DHSmallTest {
protected:
    void Load() {
        LoadDH(Geckos());
        task_ = Get<AT_TaskBase_DFZ_DH>("Task14");
        ASSERT_TRUE(task_);
    }
    ::ElementContent* Target(const char* side) {
        return Get<::ElementContent>(std::string("bihu") + side + "/content");
    }
    // Calls the component directly, with no hit test, so a tap can also be sent to a target whose
    // gecko is already hidden.
    void Tap(const char* side) { Target(side)->Click(false); }
    AT_CollectElement* Souvenir() { return Get<AT_CollectElement>("Sou14"); }

    // Points into the loaded scene, so it is null until Load has run.
    AT_TaskBase_DFZ_DH* task_ = nullptr;
};

TEST_F(DFZTest, EachGeckoClimbsThreeStopsAndBothGoneOpenTheSouvenir) {
    Load();
    // Without this start the geckos would still climb, but the souvenir would stay hidden.
    task_->InitTask();
    engine::Node* left = NodeAt("bihuL");
    auto* anim = Get<engine::ArmaturePlayer>("bihuL");
    for (int tap = 1; tap <= 3; ++tap) {
        Tap("L");
        EXPECT_FALSE(Target("L")->GetNode()->ActiveSelf()) << "no tap lands mid-climb";
        EXPECT_EQ(anim->CurrentAnimation(), "newAnimation");
        StepSeconds(0.25);
        // Halfway through a climb the gecko is strictly between two stops: on tap 2, y lies above
        // 1 and below 2.
        EXPECT_GT(left->Position().y, tap - 1.0f);
        EXPECT_LT(left->Position().y, static_cast<float>(tap));
        // 0.25 + 0.3 = 0.55 s, just past the end of the 0.5 s climb.
        StepSeconds(0.3);
        EXPECT_NEAR(left->Position().y, tap, 1e-4) << tap;
        EXPECT_TRUE(Target("L")->GetNode()->ActiveSelf()) << tap;
    }
    EXPECT_EQ(task_->clickTimesL, 3);
    // All three stops are used up, so this fourth tap takes the gecko away instead of moving it.
    Tap("L");
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_EQ(task_->arriveCount, 1);
    EXPECT_TRUE(NodeAt("dongkou")->ActiveSelf()) << "the hole waits for the second gecko";
    Tap("L");  // a target authored outside its gecko must not count twice
    EXPECT_EQ(task_->arriveCount, 1);

    for (int tap = 1; tap <= 3; ++tap) {
        Tap("R");
        StepSeconds(0.55);
    }
    Tap("R");
    EXPECT_EQ(task_->arriveCount, 2);
    EXPECT_FALSE(NodeAt("dongkou")->ActiveSelf());
    EXPECT_TRUE(Souvenir()->MainObj()->ActiveSelf());
    EXPECT_FLOAT_EQ(Souvenir()->ElementContent()->GetNode()->LocalScale().x, 1.0f)
        << "this souvenir's picture starts at full size";

    // The geckos' exits only reveal the souvenir; the task and slot 14 are checked after its own
    // tap.
    Souvenir()->ElementContent()->Click(false);
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(Flags()[14]);
}

TEST_F(DFZTest, AFinishedSlotHidesTheWholeGroupWhenTheLevelIsSetUp) {
    // Fifteen entries make index 14 valid, and the record is filled before Load so that the
    // level's set-up finds it.
    data_->BaseIDGetLevelData(0)->souvenirIsGet.assign(15, false);
    data_->BaseIDGetLevelData(0)->souvenirIsGet[14] = true;
    Load();
    // InitTask is not called here: a few frames after loading are enough to hide the group.
    StepFrames(5);
    for (const char* path : {"dongkou", "bihuL", "bihuR"})
        EXPECT_FALSE(NodeAt(path)->ActiveSelf()) << path;
}

TEST_F(DFZTest, AnUnfinishedSlotKeepsTheGroupAndAnUnstartedTaskShowsNoSouvenir) {
    Load();
    StepFrames(5);
    EXPECT_TRUE(NodeAt("dongkou")->ActiveSelf());
    // The second guided visit starts no task: the geckos still climb, but
    // the souvenir stays hidden.
    for (int tap = 0; tap < 4; ++tap) {
        // Four rounds are three climbs and one exit for each gecko, which brings arriveCount to 2
        // even with no started task.
        Tap("L");
        Tap("R");
        StepSeconds(0.55);
    }
    EXPECT_EQ(task_->arriveCount, 2);
    EXPECT_FALSE(Souvenir()->MainObj()->ActiveSelf());
}

}  // namespace
