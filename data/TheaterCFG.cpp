/*
 * Binds the theater table to its data keys and gives the gold for passing a theater scene. The
 * lookup goes by the row's position and does not consult theaterID, so reordering rows changes
 * which scene pays what.
 */
#include "data/TheaterCFG.h"

#include <string>

#include "engine/core/Log.h"

void TheaterCFG::Describe(engine::Fields<TheaterCFG>& f) {
    f.Field("theaterID", &TheaterCFG::theaterID);
    f.Field("theaterName", &TheaterCFG::theaterName);
    f.Field("theaterUnLockSouvenirCount", &TheaterCFG::theaterUnLockSouvenirCount);
    f.Field("theaterColdingTime", &TheaterCFG::theaterColdingTime);
    f.Field("theaterPassRewardGold", &TheaterCFG::theaterPassRewardGold);
    f.Field("theaterIsOpen", &TheaterCFG::theaterIsOpen);
    f.Field("theaterIconName", &TheaterCFG::theaterIconName);
}

void TheaterCFGDataAsset::Describe(engine::Fields<TheaterCFGDataAsset>& f) {
    f.Field("theaterCFGs", &TheaterCFGDataAsset::theaterCFGs);
}

int TheaterCFGDataAsset::GetPassRewardCoin(int levelID) const {
    // Scene 100 is row 0 and 102 is row 2; 99 gives -1 and is refused below.
    const int row = levelID - 100;
    if (row < 0 || row >= static_cast<int>(theaterCFGs.size())) {
        engine::Log::Error("小剧场奖励未配置，ID:" + std::to_string(levelID));
        return 0;
    }
    const int gold = theaterCFGs[static_cast<size_t>(row)].theaterPassRewardGold;
    engine::Log::Info("小剧场奖励金币:" + std::to_string(gold));
    return gold;
}
