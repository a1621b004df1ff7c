// The odd picture (slot 10): the picture assignment for every place of the
// odd item, and the task played in the shipped scene.
#include "cities/NMG/AT_IssueTask_BLS_NMG.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "level/LevelInfoStore.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "tests/cities/NMG/NMGSceneFixture.h"

namespace {

using Task = AT_IssueTask_BLS_NMG;

// Assigns pictures in item order, as a running state demands: s and counts are carried from one
// NextPicture call to the next, so each result depends on the items before it. A 1 in data marks
// the odd item.
std::vector<int> Assign(const std::vector<int>& data) {
    int s = 0;
    std::map<int, int> counts;
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(data.size()); ++i)
        out.push_back(Task::NextPicture(data[i] == 1, i, s, counts));
    return out;
}

TEST(NMGOddPictureLayout, EachPlaceOfTheOddItemGivesFourPicturesOneOfThemAlone) {
    // The row index is the place of the odd item. In row 3, 0 0 1 2 1 3 3, item 3 alone holds
    // picture 2, while picture 1 is shared by items 2 and 4.
    const std::vector<std::vector<int>> want = {
        {0, 1, 1, 2, 2, 3, 3}, {0, 1, 0, 2, 2, 3, 3}, {0, 0, 1, 2, 2, 3, 3}, {0, 0, 1, 2, 1, 3, 3},
        {0, 0, 1, 1, 2, 3, 3}, {0, 0, 1, 1, 2, 3, 2}, {0, 0, 1, 1, 2, 2, 3},
    };
    for (int odd = 0; odd < 7; ++odd) {
        std::vector<int> data(7, 0);
        data[odd] = 1;
        EXPECT_EQ(Assign(data), want[odd]) << "odd item at " << odd;
    }
}

TEST(NMGOddPictureLayout, ASecondOddItemWhosePictureIsTakenIsRefused) {
    // 0 0 1 then the odd item at 3 moves back to picture 1, which item 4
    // already holds once: the second odd item cannot have it.
    const std::vector<int> got = Assign({0, 0, 0, 1, 0, 1, 0});
    EXPECT_EQ(got[0], 0);
    EXPECT_EQ(got[3], 2);
    // The refusal is reported as -1 in place of a picture number, so a caller must check for it
    // before using the result as an index.
    EXPECT_EQ(got[5], -1);
}

class NMGOddPicture : public nmgscene::NMGSceneTest {
protected:
    static Task* T() { return Get<Task>("task_10"); }
    static std::string Pic(int i) { return "pic_10_" + std::to_string(i); }
    // Null when the item has no sprite renderer. Alone compares these pointers, so two items count
    // as twins when they share the same sprite.
    static engine::SpritePtr SpriteOf(int i) {
        auto* sr = Get<engine::SpriteRenderer>(Pic(i) + "/main/content");
        return sr ? sr->sprite : nullptr;
    }
    // Gives -1 when no item is marked, so the result needs a check before it serves as an index.
    static int OddIndex() {
        for (int i = 0; i < Task::kCount; ++i)
            if (T()->data[i] == 1) return i;
        return -1;
    }
    // The picture of `i` stands on no other item.
    static bool Alone(int i) {
        for (int k = 0; k < Task::kCount; ++k)
            if (k != i && SpriteOf(k) == SpriteOf(i)) return false;
        return true;
    }
    bool Reported(const std::string& event) const {
        for (const std::string& e : Events())
            if (e == event) return true;
        return false;
    }
    // A reference into city zero's level data, so that a test can write the stored text directly.
    // The tests set it before LoadNMG, since the layout is restored during the load.
    std::string& Record0() { return data_->BaseIDGetLevelData(0)->levelInfo; }
    void StartTask() {
        Tap("giver_10");
        StepSeconds(0.5);
    }
};

TEST_F(NMGOddPicture, AWrongPickRetriedKeepsTheLayoutAndTheTakenLayoutIsStoredBesideCityZerosKeys) {
    // A key that does not belong to this task, put there to show at the end that storing the
    // layout adds to the record instead of replacing it.
    Record0() = R"({"ShiKu":"true"})";
    Finished({});
    LoadNMG();
    ASSERT_TRUE(T());
    const int odd = OddIndex();
    ASSERT_GE(odd, 0);
    EXPECT_TRUE(Alone(odd)) << "the odd item's picture has no twin";
    // The item after the odd one, wrapping from the last to the first. It is a wrong pick wherever
    // the odd item was placed, because every other item has a twin.
    const int wrong = (odd + 1) % Task::kCount;
    EXPECT_FALSE(Alone(wrong));

    StartTask();
    Tap(Pic(wrong));
    EXPECT_TRUE(T()->isGameOver);
    CloseFailure();
    // The ad's outcome is set up before the button is pressed, because the retry is granted
    // through the ad.
    NextAd(engine::AdResult::Completed);
    Again()->Z_Btnclick_ClickAD();
    StepSeconds(0.5);
    EXPECT_FALSE(T()->isGameOver);
    EXPECT_EQ(OddIndex(), odd) << "the same layout";
    EXPECT_TRUE(Alone(odd));

    Tap(Pic(odd));
    StepSeconds(1.5);
    EXPECT_TRUE(T()->isTaskEnd);
    EXPECT_TRUE(ShownAt("black_hole_10"));
    // The hole opens in the odd item's column, so its position must follow the drawn place and not
    // the one authored in the scene.
    EXPECT_EQ(At("black_hole_10")->LocalPosition().x, At(Pic(odd))->LocalPosition().x);
    EXPECT_EQ(LevelInfoStore::Get(0, Task::kKey), "") << "nothing kept before the souvenir";

    Tap("giver_10");
    StepSeconds(0.5);
    Tap("souvenir_10");
    StepSeconds(0.5);
    ASSERT_TRUE(Taken(10));
    EXPECT_EQ(LevelInfoStore::Get(0, Task::kKey), T()->LayoutText());
    EXPECT_EQ(LevelInfoStore::Get(0, "ShiKu"), "true");
}

TEST_F(NMGOddPicture, ARefusedTakeKeepsNoLayout) {
    Finished({});
    LoadNMG();
    // A souvenir without a bar slot, with every slot in use: the bar refuses it.
    for (auto& slot : bar_->items)
        if (PassCollectItem* item = slot.Get()) item->isCanUse = false;
    // Called directly, without playing the task, to reach the take itself. The layout is stored
    // only with an accepted take, so a refusal must leave both the flag and the record as they
    // were.
    T()->TaskGot();
    EXPECT_FALSE(T()->isTaskGet);
    EXPECT_EQ(LevelInfoStore::Get(0, Task::kKey), "");
}

TEST_F(NMGOddPicture, GivingUpAfterAWrongPickFailsTheTask) {
    Finished({});
    LoadNMG();
    StartTask();
    // Three places on, with wrap-around, is never the odd item itself: an odd item at the last
    // place leads to item 2.
    Tap(Pic((OddIndex() + 3) % Task::kCount));
    Tap(Pic(OddIndex()));
    EXPECT_FALSE(T()->IsTaskOver()) << "taps wait while the pick is judged";
    CloseFailure();
    Again()->Z_BtnClick_CLoseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(T()->IsTaskOver());
    EXPECT_TRUE(Reported("jnp_sb_n 70")) << "failed, not completed";
}

TEST_F(NMGOddPicture, ALaterVisitShowsTheStoredLayoutOrTheScenesPicturesWithoutOne) {
    struct Case {
        const char* name;
        const char* record;
        bool hole;
        bool logged;  // a picture that could not be assigned
    };
    const std::vector<Case> cases = {
        {"stored", R"({"nmg_bls_data":"0/0/0/0/1/0/0"})", true, false},
        {"saved before layouts were kept", R"({"ShiKu":"true"})", false, false},
        {"two odd items stored", R"({"nmg_bls_data":"0/0/0/1/0/1/0/1"})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record0() = c.record;
        // Slot 10 is marked as finished, so the load takes the path of a later visit, which
        // restores a layout instead of starting a new task.
        Finished({10});
        // Cleared in each round so that the count below belongs to this load only.
        log_.Clear();
        LoadNMG();
        EXPECT_EQ(ShownAt("black_hole_10"), c.hole);
        EXPECT_EQ(log_.Count("数组越界， 检查 AT_IssueTask_NMG") > 0, c.logged);
        if (c.logged) {
            // Places 3 and 5 are the ones marked 1 in the stored text. Both stay hidden, and the
            // item after them is still shown, so one failed assignment does not stop the rest.
            EXPECT_FALSE(ShownAt(Pic(3) + "/main"));
            EXPECT_FALSE(ShownAt(Pic(5) + "/main"));
            EXPECT_TRUE(ShownAt(Pic(6) + "/main"));
        } else if (c.hole) {
            // The fifth entry of 0/0/0/0/1/0/0 is the 1, so item 4 is the odd one and its picture
            // gives way to the hole.
            EXPECT_FALSE(ShownAt(Pic(4) + "/main"));
            EXPECT_EQ(OddIndex(), 4);
            EXPECT_EQ(SpriteOf(5), SpriteOf(6)) << "layout of the odd item at 4: 0 0 1 1 2 3 3";
        } else {
            for (int i = 0; i < Task::kCount; ++i) EXPECT_TRUE(ShownAt(Pic(i) + "/main"));
            EXPECT_EQ(SpriteOf(0), SpriteOf(1));
            EXPECT_NE(SpriteOf(5), SpriteOf(6)) << "the scene's pictures stay";
        }
    }
}

}  // namespace
