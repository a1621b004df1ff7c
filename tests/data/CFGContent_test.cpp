// The authored configuration and texts, read from the real content files.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"
#include "tests/data/CFGTestContent.h"
#include "tests/support/TestEngine.h"

namespace {

// Reads the game's two content files once and checks that their tables fit together. A row's
// position in a table is its id, and cities, specialties, souvenirs, orders and texts refer to
// each other by such numbers, so a missing or misplaced row would make the game read the wrong
// data. The tests share the loaded objects and only read them, so they can run in any order. A
// city owns 8 specialties and 15 souvenirs, stored city after city.
constexpr int kCities = 34;

class CFGContentTest : public ::testing::Test {
protected:
    // Runs once before the first test. Changes to the loaded objects would be seen by the tests
    // that follow.
    static void SetUpTestSuite() {
        // Has to exist before the two loads, or the lines they log would be missed.
        qvtest::LogCapture log;
        cfg_ = cfgtest::LoadConfig<WCFGDataAsset>("DataConfig");
        texts_ = cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData");
        // Any field of the wrong kind or unreadable element is logged.
        readLog_ = log.Lines().size();
    }
    // Frees both objects after the last test instead of leaving them to the end of the program.
    static void TearDownTestSuite() {
        cfg_.reset();
        texts_.reset();
    }

    static inline std::shared_ptr<WCFGDataAsset> cfg_;
    static inline std::shared_ptr<WLocalLizationAsset> texts_;
    // The number of lines logged by both loads together; it does not tell which file caused them.
    static inline size_t readLog_ = 0;
};

TEST_F(CFGContentTest, BothFilesReadWithoutALogLine) {
    EXPECT_EQ(readLog_, 0u);
    // Later tests use languages[0] and languages[1] without a check of their own.
    EXPECT_EQ(texts_->languages.size(), 2u);
}

TEST_F(CFGContentTest, EveryCityHasEightSpecialtiesAndFifteenSouvenirsWithAbsoluteIds) {
    const auto& spec = cfg_->specialtyCfgDataAsset._SpecialtyCfgs;
    const auto& sou = cfg_->souvenirCfgDataAsset._SouvenirCfgs;
    // 34 * 8 = 272 specialties and 34 * 15 = 510 souvenirs. These are fatal checks because the
    // loops below index both tables by id.
    ASSERT_EQ(spec.size(), size_t(kCities * 8));
    ASSERT_EQ(sou.size(), size_t(kCities * 15));
    for (int city = 0; city < kCities; ++city) {
        int specCount = 0, souCount = 0;
        for (int rel = 0; rel < 8; ++rel) {
            // The last argument chooses the kind: false for specialties, true for souvenirs. City
            // 2's specialty 3 is row 2 * 8 + 3 = 19.
            int id = PXUtils::ConvertToAbsoluteID(rel, city, false);
            const SpecialtyCFG& r = spec[id];  // position = absolute id
            EXPECT_EQ(r.specialtyID, id);
            EXPECT_EQ(r.cityBelongSpecialty, city);
            // Converting back has to give the number the loop started from.
            EXPECT_EQ(PXUtils::ConvertToRelativeID(r.specialtyID, city, false), rel);
            EXPECT_FALSE(r.specialtyName.empty());
            EXPECT_FALSE(r.specialtyDescription.empty());
            EXPECT_GT(r.specialtySellingPrice, 0);
        }
        for (int rel = 0; rel < 15; ++rel) {
            int id = PXUtils::ConvertToAbsoluteID(rel, city, true);
            const SouvenirCFG& r = sou[id];
            EXPECT_EQ(r.souvenirID, id);
            EXPECT_EQ(r.cityBelongSouvenir, city);
            EXPECT_FALSE(r.souvenirName.empty());
            EXPECT_FALSE(r.souvenirDescription.empty());
            EXPECT_FALSE(r.souvenirTips.empty());
            EXPECT_FALSE(r.triggerInfo.empty());
            EXPECT_GT(r.souvenirCost, 0);
            // The cost must lie between 1 and 1000000, both included.
            EXPECT_LE(r.souvenirCost, 1000000);
        }
        // Counts over the whole table, adding 1 for each row of this city, so a row that claims
        // the city from outside its block would be noticed as well.
        for (const auto& r : spec) specCount += r.cityBelongSpecialty == city;
        for (const auto& r : sou) souCount += r.cityBelongSouvenir == city;
        EXPECT_EQ(specCount, 8) << "city " << city;
        EXPECT_EQ(souCount, 15) << "city " << city;
    }
}

TEST_F(CFGContentTest, NamesWithinACityAreDistinct) {
    for (int city = 0; city < kCities; ++city) {
        // A set drops repeats, so it reaches full size only if the names differ. The sets are new
        // for each city: two cities may use the same name.
        std::set<std::string> spec, sou;
        for (int rel = 0; rel < 8; ++rel)
            spec.insert(cfg_->specialtyCfgDataAsset._SpecialtyCfgs[city * 8 + rel].specialtyName);
        for (int rel = 0; rel < 15; ++rel)
            sou.insert(cfg_->souvenirCfgDataAsset._SouvenirCfgs[city * 15 + rel].souvenirName);
        EXPECT_EQ(spec.size(), 8u) << "city " << city;
        EXPECT_EQ(sou.size(), 15u) << "city " << city;
    }
}

TEST_F(CFGContentTest, PerCityTablesHaveOneRowPerCityIdInOrder) {
    const auto& maps = cfg_->mapCfgDataAsset._mapCfgs;
    const auto& cities = cfg_->cityCfgDataAsset._cityCfgs;
    const auto& purchasing = cfg_->purchasingCfgDataAsset._purchasingCitys;
    // The three sizes are checked first because the loop reads the tables side by side with the
    // same id.
    ASSERT_EQ(maps.size(), size_t(kCities));
    ASSERT_EQ(cities.size(), size_t(kCities));
    ASSERT_EQ(purchasing.size(), size_t(kCities));
    EXPECT_EQ(cfg_->cityCfgDataAsset.LockCount(), kCities);
    for (int id = 0; id < kCities; ++id) {
        EXPECT_EQ(maps[id]._mapID, id);
        EXPECT_FALSE(maps[id]._mapName.empty());
        EXPECT_FALSE(maps[id]._mapProvinceName.empty());
        EXPECT_LE(maps[id]._unlockThreshold, maps[id]._maxCount);
        EXPECT_EQ(cities[id]._cityID, id);
        EXPECT_GT(cities[id]._incentiveGameMultiple, 0.f);
        EXPECT_EQ(purchasing[id]._purMapID, id);
        EXPECT_FALSE(purchasing[id]._prchasingAbilityGrowth.empty());
        EXPECT_GT(purchasing[id]._purchasingTime, 0);
        // City 0 has no city before it. Equal costs are allowed; only a drop in cost fails.
        if (id > 0) {
            EXPECT_GE(cities[id]._unlockCost, cities[id - 1]._unlockCost);
        }
    }
    EXPECT_EQ(cities[0]._unlockCost, 0) << "the first city is open from the start";
}

TEST_F(CFGContentTest, EveryCityCodeFindsItsLevelRowAndHiddenItemDrawStaysInItsBag) {
    for (int id = 0; id < kCities; ++id) {
        // Goes from id to short code to configuration name and then looks up the row, so a mistake
        // in either name table shows up here.
        std::string code = LevelNameDic::GetCityShortName4ID(id);
        int row = cfg_->JudgeIsExitLevelInfo(LevelNameDic::GetNowCityCFGName(code));
        // Ends the test before a negative row is used as an index.
        ASSERT_GE(row, 0) << code;
        const LevelInfoCFG& l = cfg_->levelInfo.levels[row];
        // The four lists run in parallel: entry k of each describes the same item, so they need
        // one common length.
        size_t rows = l.specialTypeID.size();
        ASSERT_EQ(l.specialID.size(), rows);
        ASSERT_EQ(l.specialCount.size(), rows);
        ASSERT_EQ(l.speicalWeight.size(), rows);
        std::set<int> products;
        for (size_t k = 0; k < rows; ++k) {
            EXPECT_GE(l.specialTypeID[k], 0);
            EXPECT_LT(l.specialTypeID[k], int(rows));
            // This is a number within the city, 0 to 7, not an absolute specialty id.
            EXPECT_GE(l.specialID[k], 0);
            EXPECT_LT(l.specialID[k], 8);
            EXPECT_GT(l.specialCount[k], 0);
            products.insert(l.specialID[k]);
        }
        // The set holds only numbers from 0 to 7, so eight different ones mean that each specialty
        // of the city can turn up.
        EXPECT_EQ(products.size(), 8u) << code;
        // The bag holds as many items as the weights add up to.
        int bag = std::accumulate(l.speicalWeight.begin(), l.speicalWeight.end(), 0);
        EXPECT_LE(l.minSpecialCount, l.maxSpecialCount);
        // The check takes maxSpecialCount - 1 as the largest draw. With weights adding up to 20, a
        // maximum of 21 still passes and 22 fails.
        EXPECT_LE(l.maxSpecialCount - 1, bag) << "draws never exceed the bag";
    }
}

TEST_F(CFGContentTest, OrdersNameRealProductsAndDrawWeightsSumToOne) {
    const auto& orders = cfg_->orderCfgDataAsset;
    ASSERT_EQ(orders._allLevelOrder.size(), size_t(kCities));
    int productCount = int(cfg_->specialtyCfgDataAsset._SpecialtyCfgs.size());
    for (size_t i = 0; i < orders._allOrderCfgs.size(); ++i) {
        const OrderCFG& o = orders._allOrderCfgs[i];
        // An order's id is its place in the list, counted over all levels.
        EXPECT_EQ(o._orderID, int(i));
        EXPECT_LT(o._minRemuneration, o._maxRemuneration);
        EXPECT_FALSE(o._orderItems.empty());
        for (const OrderCFGItem& item : o._orderItems) {
            // An id outside the specialty table ends the test here, before it is used to work out
            // a city.
            ASSERT_GE(item._orderItemID, 0);
            ASSERT_LT(item._orderItemID, productCount);
            // Eight specialties belong to each city, so id / 8 is the city: item 19 is from city 2
            // and may appear only in orders of level 2 or higher.
            EXPECT_LE(item._orderItemID / 8, o._orderLevel) << "no goods of a later city";
            EXPECT_GT(item._orderItemCoutn, 0);
        }
    }
    for (int level = 0; level < kCities; ++level) {
        // Each level's own list must hold orders of that level and of type 0 only, and the check
        // after the loop rejects an empty list, which the loop would let through.
        for (const OrderCFG& o : orders._allLevelOrder[level]._singleOrders) {
            EXPECT_EQ(o._orderLevel, level);
            EXPECT_EQ(o._orderType, 0);
        }
        EXPECT_FALSE(orders._allLevelOrder[level]._singleOrders.empty());
    }
    // Starting from 0.0 makes the sum a double. Starting from 0 would cut every partial sum down
    // to an integer.
    auto sum = [](const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };
    const auto& flash = cfg_->_orderFlashProbabilityCfgDataAsset._flashProbability;
    const auto& fee = cfg_->_orderProbabilityCfgDataAsset._probabilityCfgs;
    ASSERT_EQ(flash.size(), size_t(kCities));
    ASSERT_EQ(fee.size(), size_t(kCities));
    for (int level = 0; level < kCities; ++level) {
        EXPECT_EQ(flash[level]._cityProbability.size(), 3u);
        // The stored values are floats, so their sum may miss 1 by a tiny amount.
        EXPECT_NEAR(sum(flash[level]._cityProbability), 1.0, 1e-6);
        EXPECT_NEAR(sum(flash[level]._mixAndSingleProbability), 1.0, 1e-6);
        // Summed by hand because each probability is a field of an item and not a plain list of
        // floats.
        double w = 0;
        for (const auto& item : fee[level]._probilityItems) w += item._OrderProbability;
        EXPECT_NEAR(w, 1.0, 1e-6);
    }
}

TEST_F(CFGContentTest, SmallTablesHaveTheShapesTheirFeaturesRead) {
    for (const auto& d : cfg_->signInCfgDataAsset.day6List) EXPECT_EQ(d.dayInfo.size(), 6u);
    for (const auto& d : cfg_->signInCfgDataAsset.day7List) EXPECT_EQ(d.dayInfo.size(), 7u);
    // Without this check an empty table would pass, since the loop below would not run.
    ASSERT_FALSE(cfg_->signInCfgDataAsset.turnInfo.empty());
    for (const auto& t : cfg_->signInCfgDataAsset.turnInfo) {
        EXPECT_EQ(t.rewardType.size(), 7u);
        EXPECT_EQ(t.rewardCount.size(), 7u);
    }
    const auto& theaters = cfg_->theaterDataAssset.theaterCFGs;
    // Fatal, because the loop below reads exactly four entries.
    ASSERT_EQ(theaters.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Theater ids start at 100, clear of the city ids 0 to 33, since both are looked up
        // through the same short-name function.
        EXPECT_EQ(theaters[i].theaterID, 100 + i);
        // rfind with position 0 tries only the start of the string, so a result of 0 means the
        // name begins with the prefix.
        EXPECT_EQ(LevelNameDic::GetCityShortName4ID(theaters[i].theaterID).rfind("Theater_", 0),
                  0u);
    }
    ASSERT_GT(cfg_->_taskCfgDataAssset.GetTaskCount(), 0);
    std::set<int> taskIds;
    for (const TaskCFG& t : cfg_->_taskCfgDataAssset._taskCfgs) {
        // Each reward type needs its own reward entry, as the two lists are matched by position.
        EXPECT_EQ(t._taskGetTypes.size(), t._taskRewardColdDatas.size());
        // insert reports false in second when the id was already in the set.
        EXPECT_TRUE(taskIds.insert(t._taskID).second) << "task ids are unique";
    }
    const DelegetCFGDataAsset& d = cfg_->delegetDataAssset;
    // The unlock thresholds may repeat but not go down. The three lists checked next need one
    // entry for each threshold.
    EXPECT_TRUE(std::is_sorted(d.unlockNeedSouvenirCount.begin(), d.unlockNeedSouvenirCount.end()));
    EXPECT_EQ(d.criticalDeletegetCount.size(), d.unlockNeedSouvenirCount.size());
    EXPECT_EQ(d.ezGamePreGolds.size(), d.unlockNeedSouvenirCount.size());
    EXPECT_EQ(d.hardGamePreGolds.size(), d.unlockNeedSouvenirCount.size());
    ASSERT_FALSE(cfg_->hourseCfgDataAsset._wareHourseCfgs.empty());
    EXPECT_GT(cfg_->recruitCfgDataAssetNew._faceTestCoolingTime, 0);
}

TEST_F(CFGContentTest, EveryLanguageHasOneDisplayTextPerRowAndEveryCity) {
    for (const LanguageDefine& lang : texts_->languages) {
        SCOPED_TRACE(lang.languageName);
        const CFGLocalizationInfo& i = lang.cfgInfo;
        // The expected sizes come from the configuration itself, so a row added there without its
        // text in both languages fails here.
        EXPECT_EQ(i.mapNameInfo.size(), cfg_->mapCfgDataAsset._mapCfgs.size());
        EXPECT_EQ(i.provinceNameInfo.size(), cfg_->mapCfgDataAsset._mapCfgs.size());
        EXPECT_EQ(i.specialNameInfo.size(), cfg_->specialtyCfgDataAsset._SpecialtyCfgs.size());
        EXPECT_EQ(i.specialDesInfo.size(), cfg_->specialtyCfgDataAsset._SpecialtyCfgs.size());
        size_t sou = cfg_->souvenirCfgDataAsset._SouvenirCfgs.size();
        EXPECT_EQ(i.souNameInfo.size(), sou);
        EXPECT_EQ(i.souDesInfo.size(), sou);
        EXPECT_EQ(i.souFinishTipsInfo.size(), sou);
        EXPECT_EQ(i.souTriggerTipsInfo.size(), sou);
        // The size is cast because GetTaskCount gives a signed number.
        EXPECT_EQ(int(i.taskInfo.size()), cfg_->_taskCfgDataAssset.GetTaskCount());
        EXPECT_EQ(i.theaterNameInfo.size(), cfg_->theaterDataAssset.theaterCFGs.size());
        // Only the presence of each city is required; more entries, or several for one level, are
        // allowed.
        std::set<int> levels;
        for (const PassLevelLanguage& p : lang.passLevelLanguage) levels.insert(p.levelID);
        for (int id = 0; id < kCities; ++id) EXPECT_TRUE(levels.count(id)) << "city " << id;
    }
    // The second language really is another text, not a copy.
    EXPECT_NE(texts_->languages[0].cfgInfo.mapNameInfo[5],
              texts_->languages[1].cfgInfo.mapNameInfo[5]);
}

TEST_F(CFGContentTest, TextsTheGameAsksForByIdExistInBothLanguages) {
    std::vector<int> ids;
    // Both ends are included, so this adds nine ids; the list below adds the single ones.
    for (int id = 10000; id <= 10008; ++id) ids.push_back(id);  // loading tips
    for (int id :
         {20024, 20025, 20028, 20029, 20046, 20047, 20048, 20049, 20050, 20051, 20052, 20057,
          20058, 20059, 20060, 30012, 30013, 30064, 30065, 30066, 30067, 30071, 30072})
        ids.push_back(id);
    for (const LanguageDefine& lang : texts_->languages) {
        for (int id : ids) {
            // Find gives a null pointer for an unknown id, so the check on the next line must be
            // fatal: the line after it reads through the pointer.
            const std::string* t = lang.dynamicTextDic.Find(id);
            ASSERT_NE(t, nullptr) << lang.languageName << " " << id;
            EXPECT_FALSE(t->empty()) << lang.languageName << " " << id;
        }
    }
    // Quoted lines are used as they stand.
    const LanguageDefine& hans = texts_->languages[0];
    // These lookups are not checked for null, because their four ids are among those the loop
    // above has already required in both languages. An id quoted here must therefore be in that
    // list too.
    EXPECT_EQ(*hans.dynamicTextDic.Find(30064), "※你找了别人，我这次不想跟你互动了,哼~");
    EXPECT_EQ(*hans.dynamicTextDic.Find(30067), "※下次要早点来找我哦");
    EXPECT_EQ(*hans.dynamicTextDic.Find(20057), "额外奖励");
    EXPECT_EQ(*hans.dynamicTextDic.Find(30071), "VIP额外奖励：");
}

}  // namespace
