// The stepping-stone jumps in Fenghuang old town's shipped scene, played by
// taps: the pointer's threshold, the waits in which the jumper takes no tap,
// three good jumps and the souvenir, a fall with its retry or its giving up,
// and the replay of a finished slot.
#include "cities/FHGZ/AT_TaskBase_FHD_FHGZ.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "tests/cities/FHGZ/FHGZSceneFixture.h"

namespace {

using engine::AdResult;
using engine::Vec3;

bool Near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

class FHDTest : public fhgzscene::FHGZSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadFHGZ();
        task_ = Get<AT_TaskBase_FHD_FHGZ>("task_2");
        ASSERT_TRUE(task_ && task_->triggerEle.Get());
    }
    ChatElement_FHD_FHGZ* Jumper() { return task_->triggerEle.Get(); }
    ::ElementContent* Area() { return Jumper()->ElementContent(); }
    // A finger's tap on the jumper: it misses while the jumper's box is off.
    bool TapJumper() {
        engine::BoxCollider2D* box = Area()->Box2D();
        if (!box || !box->Enabled() || !Area()->GetNode()->ActiveInHierarchy()) return false;
        Area()->Click(false);
        return true;
    }
    void SetPointer(float x) {
        engine::Node* p = task_->zhizhen.Get();
        const Vec3 at = p->LocalPosition();
        p->SetLocalPosition({x, at.y, at.z});
    }
    float Threshold() const { return task_->zhizhen_Tran[2]->LocalPosition().x; }
    Vec3 JumperAt() { return Jumper()->GetNode()->Position(); }
    static Vec3 PlaceOf(const std::vector<engine::Handle<engine::Node>>& list, int k) {
        return list.at(k)->Position();
    }
    bool Fallen() { return Area()->SprteR()->sprite == task_->fallSprite; }
    // The first tap and its 3 s: the pointer bar shows.
    void StartSweep() {
        ASSERT_TRUE(TapJumper());
        StepSeconds(3.05);
        ASSERT_TRUE(ShownAt("FHGZ_FHD_Bar"));
    }
    // A tap with the pointer where the player stopped it, and the flight.
    void JumpAt(float x) {
        SetPointer(x);
        ASSERT_TRUE(TapJumper());
        StepSeconds(0.5);
    }

    AT_TaskBase_FHD_FHGZ* task_ = nullptr;
};

TEST_F(FHDTest, APointerAtOrBeforeTheThresholdJumpsAndOneBeyondItFalls) {
    struct Case {
        const char* name;
        float offset;  // from the threshold
        bool good;
    };
    for (const Case& c : {Case{"well before", -0.8f, true}, Case{"exactly on it", 0, true},
                          Case{"just beyond", 0.01f, false}}) {
        SCOPED_TRACE(c.name);
        Load();
        StartSweep();
        JumpAt(Threshold() + c.offset);
        EXPECT_EQ(task_->jumpTimes, c.good ? 1 : 0);
        EXPECT_TRUE(Near(JumperAt(), PlaceOf(c.good ? task_->movePos : task_->fallPos, 0)));
        EXPECT_EQ(ShownAt("FHGZ_FHD_Cover_0"), !c.good);
        EXPECT_EQ(Fallen(), !c.good);
        EXPECT_EQ(StepUntil([&] { return Failure()->IsOpen(); }, 1), !c.good);
    }
}

TEST_F(FHDTest, ThreeTimedTapsWinTheSouvenirAndTheJumperTakesNoTapWhileWaitingOrFlying) {
    Load();
    ASSERT_TRUE(TapJumper());
    EXPECT_TRUE(Jumper()->isShowingChat) << "the first tap makes the jumper speak";
    StepSeconds(1);
    EXPECT_FALSE(TapJumper()) << "no tap during the 3 s wait";
    EXPECT_FALSE(ShownAt("FHGZ_FHD_Bar"));
    StepSeconds(2.3);
    ASSERT_TRUE(ShownAt("FHGZ_FHD_Bar"));
    // The player taps as soon as the jumper lands; the pointer, which resumes
    // where each tap stopped it, stays in the good part.
    for (int k = 0; k < AT_TaskBase_FHD_FHGZ::kJumps; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(TapJumper());
        EXPECT_FALSE(TapJumper()) << "no tap in the air";
        StepSeconds(0.45);
        EXPECT_TRUE(Near(JumperAt(), PlaceOf(task_->movePos, k)));
    }
    EXPECT_EQ(task_->jumpTimes, 3);
    EXPECT_FALSE(ShownAt("FHGZ_FHD_Bar"));
    ASSERT_TRUE(ShownAt("souvenir_2/main"));
    EXPECT_TRUE(TapJumper()) << "taps after the last jump are taken";
    StepSeconds(0.5);
    EXPECT_EQ(task_->jumpTimes, 3) << "and do nothing";
    EXPECT_TRUE(Near(JumperAt(), PlaceOf(task_->movePos, 2)));

    Tap("souvenir_2");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(2));
    StepSeconds(3);
    ASSERT_TRUE(TapJumper());  // hands the jumper its last line
    const std::string thanks =
        CFGMananger::Instance()->GetDynamicText(AT_TaskBase_FHD_FHGZ::kThanksText).text;
    EXPECT_FALSE(thanks.empty());
    EXPECT_EQ(Jumper()->chatStr, thanks);
    EXPECT_FALSE(Jumper()->isShowingChat) << "that tap only hands the line over";
    ASSERT_TRUE(TapJumper());
    EXPECT_TRUE(Jumper()->isShowingChat);
}

TEST_F(FHDTest, AFallOnTheLastJumpLosesAndTheRetryStartsFromTheBankWhileGivingUpFails) {
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "give up");
        Load();
        StartSweep();
        JumpAt(Threshold() - 1);
        JumpAt(Threshold() - 1);
        JumpAt(Threshold() + 0.5f);
        EXPECT_EQ(task_->jumpTimes, 2);
        EXPECT_TRUE(Near(JumperAt(), PlaceOf(task_->fallPos, 2)));
        EXPECT_FALSE(ShownAt("FHGZ_FHD_Bar"));
        EXPECT_FALSE(TapJumper()) << "the fallen jumper takes no tap";
        CloseFailure();
        if (retry) {
            NextAd(AdResult::Completed);
            Again()->Z_Btnclick_ClickAD();
            StepSeconds(0.8);
            EXPECT_TRUE(Near(JumperAt(), task_->startPos));
            EXPECT_TRUE(ShownAt("FHGZ_FHD_Bar"));
            EXPECT_FALSE(Fallen());
            EXPECT_NEAR(Area()->SprteR()->color.a, 1.0f / 255.0f, 1e-6);
            EXPECT_TRUE(ShownAt("FHGZ_FHD_Jumper/main/content/figure"));
            for (int k = 0; k < 3; ++k)
                EXPECT_FALSE(ShownAt("FHGZ_FHD_Cover_" + std::to_string(k)));
            // No bubble and no wait this time: the next tap jumps at once.
            JumpAt(Threshold() - 1);
            EXPECT_FALSE(Jumper()->isShowingChat);
            EXPECT_EQ(task_->jumpTimes, 1);
            EXPECT_TRUE(Near(JumperAt(), PlaceOf(task_->movePos, 0)));
            EXPECT_FALSE(task_->IsTaskOver());
        } else {
            Again()->Z_BtnClick_CLoseWindow();
            StepSeconds(0.8);
            EXPECT_TRUE(task_->IsTaskOver());
            EXPECT_FALSE(ShownAt("FHGZ_FHD_Jumper"));
            engine::Node* figure = At("FHGZ_FHD_FallPerson");
            EXPECT_TRUE(Near(figure->Position(), PlaceOf(task_->fallPos, 2)));
            EXPECT_NEAR(figure->LocalScale().x, AT_TaskBase_FHD_FHGZ::kFallenScale, 1e-6);
        }
    }
}

TEST_F(FHDTest, AFinishedSlotPlaysAgainAndAFallThenEndsInTheWaterWithoutPopups) {
    Load({2});
    StartSweep();
    JumpAt(Threshold() + 0.5f);
    StepSeconds(1);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_FALSE(ShownAt("FHGZ_FHD_Jumper"));
    EXPECT_TRUE(Near(At("FHGZ_FHD_FallPerson")->Position(), PlaceOf(task_->fallPos, 0)));
    EXPECT_FALSE(task_->IsTaskOver()) << "nothing is failed on a replay";
}

}  // namespace
