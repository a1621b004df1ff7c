/*
 * Checks the save model against a stored JSON fixture and exercises the records inside it.
 * FixtureModel builds in code what the fixture text should hold, and the first tests go from model
 * to text and from text to model, comparing JSON with FirstDifference or as dumped strings.
 * Scrambled produces the same data in a different layout to show that reading goes by key. The
 * later tests need no fixture and pin down the rules of single records: clamping, lists that grow
 * on demand, and fallbacks for bad IDs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include <filesystem>
#include <string>
#include <vector>

#include "data/JsonConversion.h"
#include "data/LocalSaveStruct.h"
#include "engine/io/RealFileSystem.h"
#include "engine/json/JsonValue.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::JsonValue;

// A fixture that can't be read becomes empty text, which then fails in the parse or the load of
// the calling test instead of throwing here.
std::string FixtureText(const char* name) {
    engine::RealFileSystem fs;
    auto text = fs.ReadAll(qvtest::RepoRoot() / "tests/data/fixtures" / name);
    return text.value_or("");
}

JsonValue Parsed(std::string_view text) {
    auto r = JsonValue::Parse(text);
    // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function that
    // returns a value. After a parse error the caller still gets r.value, so the comparison that
    // follows may fail as well.
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

// The model the fixture holds: defaults, plus a record of each nested kind.
LocalSaveStruct FixtureModel() {
    LocalSaveStruct m;
    m.PlayerBasicDataAsset.time = 1700000000;
    m.PlayerBasicDataAsset.version = "1.0.0";
    CityPurchasingData city;
    city._cityID = 1;
    city._cityState = PurchasingCityState::Speeding;
    city._cityTimeStamp = 1700003600;
    city._cityPurchasingWoodIds = {8, 10};
    city._cityPurchasingCount = 1;
    city._cityPurchasingPersonCount = 2;
    city._cityPurchasingGetCount = 6;
    m.PurchasingDataAsset._cityPurchasingDatas.push_back(city);
    m.OrderDataAsset.ordersStates = {OrderItemState::UnComplete, OrderItemState::Complete};
    m.HallDataAsset.soundSize = 0.25f;
    // The lookup creates the missing records up to the asked ID, so the model gains city 0 with
    // defaults as well as city 1. The pointer refers to the stored record, so the writes below
    // land in the model.
    LevelDataPtr dh = m.LevelDataAsset.GetLevelDataForID(1);
    dh->alreadyCollectedSpecialProductsIDs = {8, 10};
    dh->souvenirIsGet[0] = true;
    // Index 14 is the last of the 15 flags; with index 0 it covers both ends of the list and gives
    // the count of 2 checked after reading back.
    dh->souvenirIsGet[14] = true;
    // A string that itself holds JSON. Its quotes have to be escaped on writing and restored on
    // reading, so it must not turn into a nested object.
    dh->levelInfo = "{\"clickCount\":3}";
    dh->isShowCanPurchasingPanel = true;
    dh->_boxState = RewardBoxState::Unaccalimed;
    m.StatisticsDataAsset.alReadyCityPlayCount = {0, 2};
    m.theaterDataAsset.theaterStates.emplace_back(TheaterCityState::Business);
    m.theaterDataAsset.theaterStates[0].lastEnterTime = 1700000000;
    TaskHotDataItem task;
    task._taskID = 7;
    task.taskHotStateNormalNormal = TaskHotState::Completed;
    task.taskHotStateNormalVip = TaskHotState::GetReward;
    task._taskCurrentProcess = 5;
    task._taskTotalProcess = 5;
    task._taskType = TaskType::ViewAD;
    task._isCompleted = true;
    task._taskRewardType = TaskRewardType::FreeADCard;
    m._taskHotDataAsset._taskRuntimeDataItems.push_back(task);
    return m;
}

// The first place where two documents differ, key for key and in order;
// empty when they are the same.
std::string FirstDifference(const JsonValue& want, const JsonValue& got, const std::string& at) {
    // This has to come first: once the types are equal, ObjectIf and ArrayIf on `got` can be
    // dereferenced below without a check of their own.
    if (want.GetType() != got.GetType()) {
        return at + ": expected " + std::string(JsonValue::TypeName(want.GetType())) + ", got " +
               std::string(JsonValue::TypeName(got.GetType()));
    }
    if (const auto* w = want.ObjectIf()) {
        const auto& g = *got.ObjectIf();
        // Runs to the longer of the two sizes so that a surplus on either side is named. With
        // wanted keys a, b and only a present, i = 1 reports "missing key b".
        for (size_t i = 0; i < w->size() || i < g.size(); ++i) {
            if (i >= g.size()) return at + ": missing key " + (*w)[i].first;
            if (i >= w->size()) return at + ": extra key " + g[i].first;
            if ((*w)[i].first != g[i].first)
                return at + ": key " + std::to_string(i) + " is " + g[i].first + ", expected " +
                       (*w)[i].first;
            // The path grows with each level, so a difference deep down reads like
            // "$.HallDataAsset.soundSize: ...".
            std::string d = FirstDifference((*w)[i].second, g[i].second, at + "." + g[i].first);
            if (!d.empty()) return d;
        }
        return {};
    }
    if (const auto* w = want.ArrayIf()) {
        const auto& g = *got.ArrayIf();
        // Unequal lengths end the comparison here, which keeps g[i] in range in the loop below.
        if (w->size() != g.size())
            return at + ": " + std::to_string(g.size()) + " elements, expected " +
                   std::to_string(w->size());
        for (size_t i = 0; i < w->size(); ++i) {
            std::string d = FirstDifference((*w)[i], g[i], at + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
        return {};
    }
    if (!(want == got)) return at + ": " + got.Dump() + ", expected " + want.Dump();
    return {};
}

// Members in reverse order at every level, plus keys no record declares.
JsonValue Scrambled(const JsonValue& v) {
    if (const auto* o = v.ObjectIf()) {
        JsonValue::Object out;
        // Every object in the tree gets this extra key, in first place, so an undeclared key is
        // met at each nesting level.
        out.emplace_back("notAField", JsonValue("ignored"));
        // {a, b} becomes {notAField, b, a}. The values are scrambled too, so the reversal reaches
        // nested objects.
        for (auto it = o->rbegin(); it != o->rend(); ++it)
            out.emplace_back(it->first, Scrambled(it->second));
        return JsonValue(std::move(out));
    }
    if (const auto* a = v.ArrayIf()) {
        JsonValue::Array out;
        // Elements keep their order, since position carries meaning in a list; only the objects
        // inside them change.
        for (const auto& e : *a) out.push_back(Scrambled(e));
        return JsonValue(std::move(out));
    }
    return v;
}

class SaveModelTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the captured lines belong to the running
    // test alone.
    qvtest::LogCapture log_;
};

TEST_F(SaveModelTest, ModelWritesTheSavedFixtureKeyForKey) {
    const std::string json = JsonConversion::GetClassToJson(FixtureModel());
    EXPECT_EQ(FirstDifference(Parsed(FixtureText("save_model.json")), Parsed(json), "$"), "");
    // Compact, and never a raw line break: the save file's records rely on it.
    EXPECT_EQ(json.find_first_of(" \r\n"), std::string::npos);
}

TEST_F(SaveModelTest, FixtureReadsBackToTheSameModel) {
    LocalSaveStruct m;
    ASSERT_TRUE(JsonConversion::JsonToClass(FixtureText("save_model.json"), m));
    // The models are compared through their JSON, so a difference shows up only in fields that are
    // written out.
    EXPECT_EQ(JsonConversion::GetClassToJson(m), JsonConversion::GetClassToJson(FixtureModel()));
    EXPECT_EQ(m.LevelDataAsset.GetLevelDataForID(1)->GetAlreadyGetSouvenirCount(), 2);
    EXPECT_FALSE(log_.Contains("expected")) << "no field had the wrong kind";
}

TEST_F(SaveModelTest, KeyOrderAndUndeclaredKeysDoNotMatterWhenReading) {
    const std::string scrambled = Scrambled(Parsed(FixtureText("save_model.json"))).Dump();
    LocalSaveStruct m;
    ASSERT_TRUE(JsonConversion::JsonToClass(scrambled, m));
    EXPECT_EQ(JsonConversion::GetClassToJson(m), JsonConversion::GetClassToJson(FixtureModel()));
}

TEST_F(SaveModelTest, MissingKeysKeepTheConstructorDefaults) {
    LocalSaveStruct fromEmpty;
    ASSERT_TRUE(JsonConversion::JsonToClass("{}", fromEmpty));
    // Compared as whole documents, so a default changed by reading "{}" is caught in whichever
    // written field it occurs.
    EXPECT_EQ(JsonConversion::GetClassToJson(fromEmpty),
              JsonConversion::GetClassToJson(LocalSaveStruct()));
    EXPECT_EQ(fromEmpty.PlayerBasicDataAsset.version, "0.0.0");

    // A list in the text replaces the default list whole.
    LocalSaveStruct partial;
    // The two raw literals join into one document. It names two sections and gives each only some
    // of its keys, which tests defaults both for absent sections and for absent keys in a present
    // section.
    ASSERT_TRUE(
        JsonConversion::JsonToClass(R"({"HallDataAsset":{"alreadyUnlockCitysIDs":[3,1]},)"
                                    R"("OrderDataAsset":{"ordersIDs":[],"ordersHeadIDs":[]}})",
                                    partial));
    EXPECT_EQ(partial.HallDataAsset.alreadyUnlockCitysIDs, (std::vector<int>{3, 1}));
    // An empty array is a value and not a missing key: it clears the list instead of keeping the
    // default.
    EXPECT_TRUE(partial.OrderDataAsset.ordersIDs.empty());
    EXPECT_EQ(partial.PlayerDataAsset.contineSignInIsGetReward.size(), 7u);
    // HallDataAsset is present in the text but this key is not, so the default holds field by
    // field.
    EXPECT_EQ(partial.HallDataAsset.curEnterCityID, -1);
}

TEST_F(SaveModelTest, UnreadableTextFailsAndLeavesTheTarget) {
    // Empty text, an object cut short, two valid documents whose root is not an object, and a
    // complete object followed by a stray brace. Each must be refused as a whole.
    for (const char* text : {"", "{\"PlayerBasicDataAsset\":", "[1,2]", "\"x\"", "{}}"}) {
        LocalSaveStruct m;
        // A value other than the default, so a target that was reset or partly filled would be
        // noticed.
        m.PlayerDataAsset.goldCount = 9;
        EXPECT_FALSE(JsonConversion::JsonToClass(text, m)) << text;
        EXPECT_EQ(m.PlayerDataAsset.goldCount, 9) << text;
    }
}

TEST_F(SaveModelTest, ExplorationIsComputedAndWrittenAsZero) {
    LevelData d(4);
    for (int i = 0; i < 6; ++i) d.souvenirIsGet[i] = true;
    // Six of the 15 flags are set: 6 / 15 = 0.4.
    EXPECT_FLOAT_EQ(d.Exploration(), 0.4f);
    LevelData read;
    ASSERT_TRUE(engine::FromJson(R"({"levelID":4,"exploration":0.7})", read));
    // The 0.7 in the text is not taken over. The field stays 0 and the method works from the
    // flags, none of which is set here.
    EXPECT_EQ(read.exploration, 0.0f);
    EXPECT_EQ(read.Exploration(), 0.0f);
    EXPECT_EQ(read.souvenirIsGet.size(), 15u);
}

TEST_F(SaveModelTest, LevelRecordsAreCreatedUpToTheAskedCity) {
    LevelDataAsset levels;
    LevelDataPtr first = levels.GetLevelDataForID(0);
    EXPECT_EQ(levels.AllLevelDatas().size(), 1u);
    EXPECT_EQ(first->levelID, 0);
    EXPECT_EQ(first->souvenirIsGet, std::vector<bool>(15, false));
    EXPECT_EQ(first->levelInfo, "");
    EXPECT_EQ(first->_boxState, RewardBoxState::ConditionsNotMet);

    // Growing the list must not move this vector. The records are held by pointer, so a
    // reallocation moves the pointers and leaves the records where they are.
    std::vector<bool>& shared = first->souvenirIsGet;  // as the task manager holds it
    LevelDataPtr third = levels.GetLevelDataForID(3);
    ASSERT_EQ(levels.AllLevelDatas().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(levels.AllLevelDatas()[i]->levelID, i);
    EXPECT_EQ(third->levelID, 3);
    shared[2] = true;  // still the saved record's list after the growth
    EXPECT_EQ(levels.GetNowFinishSouCount(), 1);
    // Asking again returns the same object and not a copy.
    EXPECT_EQ(levels.GetLevelDataForID(0).get(), first.get());
}

TEST_F(SaveModelTest, LevelLookupFallsBackToThePositionWhenIdsDisagree) {
    LevelDataAsset levels;
    ASSERT_TRUE(engine::FromJson(R"({"_AllLevelDatas":[{"levelID":5},{"levelID":6}]})", levels));
    // The records carry the IDs 5 and 6, so none matches 1. The lookup logs a message and returns
    // the record at position 1, the one with ID 6.
    LevelDataPtr d = levels.GetLevelDataForID(1);
    EXPECT_TRUE(log_.Contains("容错 请检查程序如何触发的！"));
    EXPECT_EQ(d.get(), levels.AllLevelDatas()[1].get());

    log_.Clear();
    LevelDataPtr negative = levels.GetLevelDataForID(-1);
    // Callers can dereference the result even for a negative ID; the mistake shows up as a single
    // log line.
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(levels.AllLevelDatas().size(), 2u) << "a negative id adds no record";
    EXPECT_EQ(log_.Lines().size(), 1u);
}

TEST_F(SaveModelTest, ReachNodeAndRecruitmentFollowTheMapThresholds) {
    // Reaching a node means having exactly 5 or exactly 15 souvenirs, while recruiting opens at 5
    // and stays open. So 6 gives false and true, and 15 gives true for both.
    const CitySouvenirThresholds row{5, 15};
    struct Case {
        int souvenirs;
        bool reachNode;
        bool canRecruit;
    };
    for (Case c : {Case{0, false, false}, Case{4, false, false}, Case{5, true, true},
                   Case{6, false, true}, Case{14, false, true}, Case{15, true, true}}) {
        LevelData d(0);
        for (int i = 0; i < c.souvenirs; ++i) d.souvenirIsGet[i] = true;
        EXPECT_EQ(d.GetIsReachNode(row), c.reachNode) << c.souvenirs;
        EXPECT_EQ(d.GetIsCanRecuitment(row), c.canRecruit) << c.souvenirs;
    }

    LevelDataAsset levels;
    for (int i = 0; i < 5; ++i) levels.GetLevelDataForID(0)->souvenirIsGet[i] = true;
    for (int i = 0; i < 7; ++i) levels.GetLevelDataForID(2)->souvenirIsGet[i] = true;
    // Rows go by city position. City 0 has 5 of {5, 15}: a node, and can recruit. City 1 was
    // created by the lookup of city 2 and has 0 of {1, 15}: neither. City 2 has 7 of {6, 15}: past
    // the node, but can recruit. That makes one reward city and two for recruitment.
    const std::vector<CitySouvenirThresholds> rows{{5, 15}, {1, 15}, {6, 15}};
    EXPECT_TRUE(levels.GetIsHaveRewardCity(rows));
    EXPECT_EQ(levels.GetCanRecuitmentCityCount(rows), 2);
    // Three records against a single row: city 0 has 5, which is neither 6 nor 15, and the cities
    // without a row must not be looked up beyond the end.
    EXPECT_FALSE(levels.GetIsHaveRewardCity(std::vector<CitySouvenirThresholds>{{6, 15}}));
    levels.GetLevelDataForID(2)->SetAllSouGetState(true);
    EXPECT_EQ(levels.GetLevelDataForID(2)->GetAlreadyGetSouvenirCount(), 15);
}

TEST_F(SaveModelTest, AdHintFlagsGrowOnDemand) {
    PersistenceDataAsset p;
    EXPECT_FALSE(p.GetSouIsSeeAdv(20));
    // Reading is enough to grow the list: index 20 needs 21 entries, and the new ones are false.
    EXPECT_EQ(p.souIsSeeAdv, std::vector<bool>(21, false));
    p.SetSouIsSeeAdvToFalse(30);
    // Clearing a flag past the end leaves the size alone, since an absent flag already reads as
    // false.
    EXPECT_EQ(p.souIsSeeAdv.size(), 21u);
    p.SetSouIsSeeTriggerAdv(3);
    EXPECT_EQ(p.souIsSeeTriggerAdv, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(p.GetSouIsSeeTriggerAdv(3));
    p.SetSouIsSeeAdv(6);
    p.SetSouIsSeeAdvToFalse(6);
    EXPECT_FALSE(p.GetSouIsSeeAdv(6));
    // A negative index reads as false and doesn't touch the list.
    EXPECT_FALSE(p.GetSouIsSeeAdv(-1));
    EXPECT_EQ(p.souIsSeeAdv.size(), 21u);
    p.AddTodaySeeAdCount();
    EXPECT_EQ(p.GetTodaySeeAdCount(), 1);
}

TEST_F(SaveModelTest, PlayerAndHallQueries) {
    LocalSaveStruct m;
    EXPECT_TRUE(m.PlayerDataAsset.CheckGoldCountIsEnough(0));
    m.PlayerDataAsset.goldCount = 50;
    EXPECT_TRUE(m.PlayerDataAsset.CheckGoldCountIsEnough(50));
    EXPECT_FALSE(m.PlayerDataAsset.CheckGoldCountIsEnough(51));

    struct Credit {
        int gold;
        int64_t amount;
        int after;
    };
    // The result is held within 0 and INT_MAX: 10 - 30 gives 0, and INT_MAX - 1 + 5 stops at
    // INT_MAX. With INT64_MAX even a 64-bit sum would overflow, so the limit has to be applied
    // without first adding blindly.
    for (const Credit& c : {Credit{50, 25, 75}, Credit{INT_MAX - 1, 5, INT_MAX}, Credit{10, -30, 0},
                            Credit{INT_MAX, INT64_MAX, INT_MAX}, Credit{5, INT64_MIN, 0}}) {
        m.PlayerDataAsset.goldCount = c.gold;
        m.PlayerDataAsset.AddGoldCount(c.amount);
        EXPECT_EQ(m.PlayerDataAsset.goldCount, c.after) << c.gold << " + " << c.amount;
    }

    HallDataAsset& hall = m.HallDataAsset;
    EXPECT_EQ(hall.GetCurOrderLevelID(), 0);
    hall.alreadyUnlockCitysIDs = {0, 1, 2};
    EXPECT_EQ(hall.GetCurOrderLevelID(), 2);
    EXPECT_EQ(hall.GetAllUnlockCityCount(), 3);
    EXPECT_TRUE(hall.GetCityIsUnLock(1));
    EXPECT_FALSE(hall.GetCityIsUnLock(3));
    EXPECT_TRUE(hall.GetCityIsOpen(33, 34));
    // The second number is an exclusive bound: ID 33 is open under 34 but not under 33.
    EXPECT_FALSE(hall.GetCityIsOpen(33, 33));

    m.PlayerBasicDataAsset.SetTime(1700000123);
    EXPECT_EQ(m.PlayerBasicDataAsset.time, 1700000123);
    EXPECT_TRUE(log_.Contains("setTime1700000123"));
}

}  // namespace

TEST(StatisticsDataAssetTest, CityPlayCountsGrowTheListAndReadMinusOneBeyondIt) {
    StatisticsDataAsset s;
    EXPECT_EQ(s.GetFingerCityPlayCount(0), -1);
    s.AddPlayerJoinCityCount(3);
    s.AddPlayerJoinCityCount(3);
    s.AddPlayerJoinCityCount(-1);
    // Counting city 3 twice fills positions 0 to 2 with zeros, and the call with -1 adds nothing.
    EXPECT_EQ(s.alReadyCityPlayCount, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(s.GetFingerCityPlayCount(3), 2);
    EXPECT_EQ(s.GetFingerCityPlayCount(1), 0);
    // -1 means the list has no entry for the city, which differs from the 0 of city 1, an entry
    // that was never counted up.
    EXPECT_EQ(s.GetFingerCityPlayCount(4), -1);
}
