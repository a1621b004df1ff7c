#include "cities/DH/AT_TaskBase_DFZ_DH.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/DH/AT_CollectElement_DFZ_DH.h"
#include "tests/cities/DH/DHSmallFixture.h"

namespace {

using tasktest::Element;

std::string Gecko(const std::string& name, int id, float x) {
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) + R"(, "position": [)" +
           std::to_string(x) + R"(, 0, 0], "components": [{"type": "ArmaturePlayer", "id": )" +
           std::to_string(id + 1) +
           R"(, "fields": {"animations": {"animations": [{"name": "newAnimation", "duration": 0.5,
               "repeatCount": 1}]}}}],
           "children": [{"name": "content", "components": [{"type": "BoxCollider2D"},
                        {"type": "ElementContent", "id": )" +
           std::to_string(id + 2) + "}]}]}";
}

std::string Stop(int id, float x, float y) {
    return R"({"name": "stop)" + std::to_string(id) + R"(", "id": )" + std::to_string(id) +
           R"(, "position": [)" + std::to_string(x) + ", " + std::to_string(y) + ", 0]}";
}

// Left gecko at x -2 climbing to (-2, 1..3), right at x 2 to (2, 1..3).
const std::string kGeckos =
    Gecko("bihuL", 100, -2) + ", " + Gecko("bihuR", 110, 2) + ", " + Stop(121, -2, 1) + ", " +
    Stop(122, -2, 2) + ", " + Stop(123, -2, 3) + ", " + Stop(131, 2, 1) + ", " + Stop(132, 2, 2) +
    ", " + Stop(133, 2, 3) + R"(, {"name": "dongkou", "id": 140, "position": [0, 4, 0]}, )" +
    Element("Sou14", "AT_CollectElement_DFZ_DH", 148, "") + R"(,
  {"name": "Task14", "components": [{"type": "AT_TaskBase_DFZ_DH", "id": 150, "fields": {
    "achievementID": 14, "finishElement": {"ref": 148},
    "_eleContents": [{"ref": 102}, {"ref": 112}],
    "pathL": [{"ref": 121}, {"ref": 122}, {"ref": 123}],
    "pathR": [{"ref": 131}, {"ref": 132}, {"ref": 133}],
    "bihuL": {"ref": 100}, "bihuR": {"ref": 110}, "dongkou": {"ref": 140},
    "armatures": [{"ref": 101}, {"ref": 111}]}}]})";

class DFZTest : public dhsmall::DHSmallTest {
protected:
    void Load() {
        LoadDH(kGeckos);
        task_ = Get<AT_TaskBase_DFZ_DH>("Task14");
        ASSERT_TRUE(task_);
    }
    ::ElementContent* Target(const char* side) {
        return Get<::ElementContent>(std::string("bihu") + side + "/content");
    }
    void Tap(const char* side) { Target(side)->Click(false); }
    AT_CollectElement* Souvenir() { return Get<AT_CollectElement>("Sou14"); }

    AT_TaskBase_DFZ_DH* task_ = nullptr;
};

TEST_F(DFZTest, EachGeckoClimbsThreeStopsAndBothGoneOpenTheSouvenir) {
    Load();
    task_->InitTask();
    engine::Node* left = NodeAt("bihuL");
    auto* anim = Get<engine::ArmaturePlayer>("bihuL");
    for (int tap = 1; tap <= 3; ++tap) {
        Tap("L");
        EXPECT_FALSE(Target("L")->GetNode()->ActiveSelf()) << "no tap lands mid-climb";
        EXPECT_EQ(anim->CurrentAnimation(), "newAnimation");
        StepSeconds(0.25);
        EXPECT_GT(left->Position().y, tap - 1.0f);
        EXPECT_LT(left->Position().y, static_cast<float>(tap));
        StepSeconds(0.3);
        EXPECT_NEAR(left->Position().y, tap, 1e-4) << tap;
        EXPECT_TRUE(Target("L")->GetNode()->ActiveSelf()) << tap;
    }
    EXPECT_EQ(task_->clickTimesL, 3);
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

    Souvenir()->ElementContent()->Click(false);
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(Flags()[14]);
}

TEST_F(DFZTest, AFinishedSlotHidesTheWholeGroupWhenTheLevelIsSetUp) {
    data_->BaseIDGetLevelData(0)->souvenirIsGet.assign(15, false);
    data_->BaseIDGetLevelData(0)->souvenirIsGet[14] = true;
    Load();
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
        Tap("L");
        Tap("R");
        StepSeconds(0.55);
    }
    EXPECT_EQ(task_->arriveCount, 2);
    EXPECT_FALSE(Souvenir()->MainObj()->ActiveSelf());
}

}  // namespace
