/*
 * Checks what a click on a guide item does to the bar: an item on show moves into a free slot,
 * while a hidden item or a full bar leaves everything as it was.
 */
#include "guide/CollectElement_Newguide.h"

#include <gtest/gtest.h>

#include "tests/level/bar/BarSceneFixture.h"

namespace {

using namespace bartest;

// Two guide items beside the bar, as the first city has them.
class CollectElement_NewguideTest : public BarSceneTest {
protected:
    // Loads a bar with the given number of slots and two items, Guide0 and Guide1, that differ in
    // collectItemSpecialID; with one slot, a_ alone fills the bar.
    void Start(int slots) {
        std::vector<sb::Obj> items;
        for (int i = 0; i < 2; ++i)
            items.push_back(sb::Element("Guide" + Str(i), {sb::Content()})
                                .With(sb::Comp("CollectElement_Newguide")
                                          .Field("collectItemSpecialID", i)
                                          .Field("collectItemCount", 1)));
        Load(BarLayout{}.Slots(slots).Extra(items));
        bar_->Init();
        a_ = Get<CollectElement_Newguide>("Guide0");
        b_ = Get<CollectElement_Newguide>("Guide1");
        ASSERT_TRUE(a_ && b_);
    }
    CollectElement_Newguide* a_ = nullptr;
    CollectElement_Newguide* b_ = nullptr;
};

TEST_F(CollectElement_NewguideTest, TheGuideCollectsOnlyAShownItemIntoAFreeSlot) {
    Start(1);
    a_->MainObj()->SetActive(false);
    a_->ClickCollectElment();
    EXPECT_TRUE(SlotAt(0)->isCanUse) << "an item already gone is not collected";
    EXPECT_TRUE(a_->ElementContent()->isOpenClick);

    a_->MainObj()->SetActive(true);
    a_->ClickCollectElment();
    EXPECT_EQ(SlotAt(0)->element.Get(), a_);
    EXPECT_FALSE(a_->ElementContent()->isOpenClick);
    EXPECT_FALSE(a_->MainObj()->ActiveSelf());

    // Earlier lines are dropped so that the toast can only come from the click on b_.
    log_.Clear();
    b_->ClickCollectElment();
    EXPECT_TRUE(log_.Contains("20024")) << "the full bar's toast";
    EXPECT_TRUE(b_->MainObj()->ActiveSelf());
    EXPECT_TRUE(b_->ElementContent()->isOpenClick);
}

}  // namespace
