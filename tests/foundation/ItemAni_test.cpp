/*
 * These tests cover the base class for window animations through a small subclass that implements
 * one show sequence. The show tween sits in _seq, which the base can complete, drop or stop when
 * the object is shown or hidden; the back tween in _seq_back is left alone. Callbacks record their
 * names in calls_, so both missing and unwanted calls show up. PlayText is tested on its own
 * timeline: a count, then a delay, then the callback.
 */
#include "foundation/ItemAni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Node;

// Implements what a typical window animation does: a show sequence of 1 s.
class ShowAni : public ItemAni {
public:
    using ItemAni::PlayShow;
    void Bron() override { ++brons; }
    void PlayShow(Action callback) override {
        // The sequence has to be stored in _seq, since that is the handle through which Die and
        // Break reach it.
        _seq = engine::tween::NewSequence().AppendInterval(1).OnComplete([this, callback] {
            shown = true;
            if (callback) callback();
        });
    }
    int brons = 0;
    bool shown = false;
};

class ItemAniTest : public qvtest::EngineTest {
protected:
    void SetUp() override { ani_ = Node::Create("window")->AddComponent<ShowAni>(); }
    ShowAni* ani_ = nullptr;
    std::vector<std::string> calls_;
    // Gives a callback that appends its name to calls_. It captures the fixture, so it must not
    // run after the test ends.
    ItemAni::Action Note(std::string what) {
        return [this, what] { calls_.push_back(what); };
    }
};

TEST_F(ItemAniTest, UnimplementedFormsDoNothingButBackAndBreakStillCallBack) {
    ItemAni* base = ani_;
    base->PlayShow();
    base->PlayShow({1, 2, 3}, Note("show at"));
    base->PlayShow(Note("a"), Note("b"));
    base->PlayCentre();
    base->PlayCentre(Note("centre"));
    base->PlayBack();
    // Leaves time for a callback that might merely be delayed, not just absent.
    StepSeconds(5);
    EXPECT_TRUE(calls_.empty());
    // Pools take an item back from PlayBack's callback: it must come.
    base->PlayBack(Note("back"));
    base->Break(Note("break"));  // no tween running
    EXPECT_EQ(calls_, (std::vector<std::string>{"back", "break"}));
    // A null callback is accepted by both and simply not called.
    base->PlayBack(nullptr);
    base->Break(nullptr);
}

// Die(true) finishes the show at once and so runs its callback, Die(false) drops it silently, and
// Break drops it and runs the callback passed to it. The show is stopped 0.2 s into its 1 s.
TEST_F(ItemAniTest, DieCompletesOrDropsTheShowTweenAndLeavesTheBackTween) {
    struct Case {
        const char* how;
        bool complete;
        bool viaBreak;
        bool shown;
    };
    for (Case c : {Case{"Die(true)", true, false, true}, Case{"Die(false)", false, false, false},
                   Case{"Break", false, true, false}}) {
        ani_->shown = false;
        calls_.clear();
        bool backDone = false;
        ani_->_seq_back = engine::tween::NewSequence().AppendInterval(0.5f).OnComplete(
            [&backDone] { backDone = true; });
        ani_->PlayShow(Note("shown"));
        StepSeconds(0.2);
        if (c.viaBreak)
            ani_->Break(Note("broken"));
        else
            ani_->Die(c.complete);
        EXPECT_EQ(ani_->shown, c.shown) << c.how;
        EXPECT_FALSE(ani_->_seq.IsActive()) << c.how;
        // By now 1.7 s have passed since both tweens began, so a show that was not really stopped
        // would have completed, and the 0.5 s back tween has had time to finish.
        StepSeconds(1.5);
        EXPECT_EQ(ani_->shown, c.shown) << c.how;
        EXPECT_TRUE(backDone) << c.how << ": the back tween is the subclass's to stop";
        EXPECT_EQ(calls_, c.shown ? std::vector<std::string>{"shown"}
                                  : (c.viaBreak ? std::vector<std::string>{"broken"}
                                                : std::vector<std::string>{}))
            << c.how;
    }
}

// Both directions of SetActive stop the show. The first call of each round sets the opposite
// state, so that the second is a real change; the last round leaves the object active for the
// final check.
TEST_F(ItemAniTest, HidingOrShowingTheObjectStopsTheShowWithoutCompletingIt) {
    for (bool hide : {true, false}) {
        ani_->GetNode()->SetActive(hide);  // hiding starts shown, showing starts hidden
        ani_->shown = false;
        ani_->PlayShow(nullptr);
        ani_->GetNode()->SetActive(!hide);
        StepSeconds(2);
        EXPECT_FALSE(ani_->shown) << (hide ? "hidden" : "shown");
    }
    ani_->PlayShow(nullptr);  // left alone it completes
    StepSeconds(2);
    EXPECT_TRUE(ani_->shown);
}

TEST_F(ItemAniTest, PlayTextCountsThenCallsBackAfterTheDelay) {
    auto* text = Node::Create("gold")->AddComponent<engine::Text>();
    // The count takes 1 s from 0 to 100, and the 0.5 s delay starts when it ends, so the callback
    // is due at about 1.5 s.
    ani_->PlayText(1.0f, 0, 100, text, Note("done"), 0.5f);
    StepFrames(1);
    EXPECT_LT(std::stoi(text->GetText()), 10) << "plain decimal from the start value";
    StepSeconds(0.5);
    int mid = std::stoi(text->GetText());
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 100);
    // A little over 1 s in total: the final value is shown while the callback is still waiting.
    StepSeconds(0.55);
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_TRUE(calls_.empty());
    StepSeconds(0.5);
    EXPECT_EQ(calls_, (std::vector<std::string>{"done"}));
}

TEST_F(ItemAniTest, ANewCountStopsThePendingWaitAndTheOldCount) {
    auto* text = Node::Create("gold")->AddComponent<engine::Text>();
    ani_->PlayText(0.1f, 0, 5, text, Note("first"), 1.0f);
    StepSeconds(0.2);  // first count done, its wait running
    // The first callback was due at 0.1 + 1.0 = 1.1 s. The new count starts at 0.2 s, and the
    // check comes at 1.4 s, late enough for the old wait to have fired if it were still alive.
    ani_->PlayText(1.0f, 10, 20, text, Note("second"), 0);
    StepSeconds(1.2);
    EXPECT_EQ(text->GetText(), "20");
    EXPECT_EQ(calls_, (std::vector<std::string>{"second"}));

    // A count started over a running one replaces it.
    calls_.clear();
    ani_->PlayText(1.0f, 0, 50, text, Note("old"), 0);
    StepSeconds(0.3);
    ani_->PlayText(0.2f, 7, 8, text, Note("new"), 0);
    // Runs past the end of the replaced 1 s count, which would otherwise write 50 over the 8 and
    // call "old".
    StepSeconds(1.5);
    EXPECT_EQ(text->GetText(), "8");
    EXPECT_EQ(calls_, (std::vector<std::string>{"new"}));
}

TEST_F(ItemAniTest, GettersReadTheObject) {
    ani_->GetNode()->SetPosition({3, 4, 0});
    EXPECT_EQ(ani_->GetTransform(), ani_->GetNode());
    EXPECT_EQ(ani_->GetPos(), (engine::Vec3{3, 4, 0}));
    // The node was created without a rectangle transform, so callers must expect null here.
    EXPECT_EQ(ani_->GetRect(), nullptr);
    ani_->Bron();
    EXPECT_EQ(ani_->brons, 1);
}

}  // namespace
