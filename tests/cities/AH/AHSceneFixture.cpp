/*
 * Fills the current collect box by marking each slot it can resolve unusable, after asserting that
 * a box exists.
 */
#include "tests/cities/AH/AHSceneFixture.h"

#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

namespace ahscene {

void AHSceneTest::FillBar() {
    PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox();
    ASSERT_TRUE(bar);
    for (auto& h : bar->items)
        if (PassCollectItem* slot = h.Get()) slot->isCanUse = false;
}

}  // namespace ahscene
