/*
 * These tests check the fixed tables that link city ids, scene codes and configuration names, and
 * the lookups built on them. Each way of failing has its own signal: an empty optional for an
 * unknown code, a logged default city for an unknown configuration name, and the caller's own
 * fallback for an unknown active scene.
 */
#include "foundation/LevelNameDic.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

class LevelNameDicTest : public qvtest::EngineTest {
protected:
    // Registers an empty scene under the given name and loads it, then lets one frame pass so that
    // it is the active scene when the lookup runs.
    void EnterScene(const std::string& name) {
        E().Scenes().Register(name, [](engine::Scene&) { return true; });
        E().Scenes().LoadScene(name);
        StepFrames(1);
    }
};

TEST_F(LevelNameDicTest, TablesCoverEveryPlaceOnce) {
    const auto& ids = LevelNameDic::LevleNameDictionary();
    // Ids 0 to 33 and 100 to 103 make 38; the other three lie outside both ranges.
    EXPECT_EQ(ids.size(), 41u);
    for (int id = 0; id <= 33; ++id) EXPECT_TRUE(ids.count(id)) << id;
    for (int id = 100; id <= 103; ++id) EXPECT_TRUE(ids.count(id)) << id;
    // Looking each code up again must return its own id, which also proves that no two ids share a
    // code: one of them would come back wrong.
    for (const auto& [id, code] : ids) EXPECT_EQ(LevelNameDic::GetNowCityID(code), id) << code;
    EXPECT_EQ(LevelNameDic::levelConfigDic().size(), 40u) << "Loading has no configuration name";
    for (const auto& [name, code] : LevelNameDic::levelConfigDic())
        EXPECT_EQ(LevelNameDic::GetNowCityCFGName(code), name);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(LevelNameDicTest, LookupsByCodeAndId) {
    EXPECT_EQ(LevelNameDic::GetNowCityID("Macao"), 29);
    // -1 is a real id here, so it cannot also mean "not found"; an unknown code gives an empty
    // optional instead.
    EXPECT_EQ(LevelNameDic::GetNowCityID("HallRoom"), -1);
    EXPECT_EQ(LevelNameDic::GetNowCityID("XYZ"), std::nullopt) << "never the first city";
    // The lookup is case sensitive: "Loading" is in the table, "loading" is not.
    EXPECT_EQ(LevelNameDic::GetNowCityID("loading"), std::nullopt);
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(LevelNameDic::GetCityShortName4ID(0), "DH");
    EXPECT_EQ(LevelNameDic::GetCityShortName4ID(103), "Theater_LS");
    // 34 falls in the gap between the two id ranges.
    EXPECT_EQ(LevelNameDic::GetCityShortName4ID(34), "");
    EXPECT_EQ(LevelNameDic::GetNowCityCFGName("EMS"), "金顶");
}

TEST_F(LevelNameDicTest, UnknownConfigurationNameIsLoggedAndGivesDunhuang) {
    // "Loading" has an id but no configuration name, which makes it a handy unknown name. The log
    // puts "Level" in front of the code.
    EXPECT_EQ(LevelNameDic::GetNowCityCFGName("Loading"), "敦煌");
    EXPECT_TRUE(log_.Contains("未找到关卡名称LevelLoading信息，请在LevelNameDic中配置！"));
}

// The integer overload looks up the active scene, and its argument is the value returned when
// nothing matches. HallRoom resolves to -1 by code, but as the active scene it gives the fallback
// and logs.
TEST_F(LevelNameDicTest, ActiveSceneId) {
    struct Case {
        const char* scene;
        int id;
        bool logs;
    };
    for (const Case& c : std::vector<Case>{{"XA", 28, false},
                                           {"App", -6, false},
                                           {"Theater_HZ", 102, false},
                                           {"HallRoom", -99, true},
                                           {"Elsewhere", -99, true}}) {
        EnterScene(c.scene);
        // Without this, the message from the HallRoom case would satisfy the check for the next
        // scene.
        log_.Clear();
        EXPECT_EQ(LevelNameDic::GetNowCityID(-99), c.id) << c.scene;
        EXPECT_EQ(log_.Contains("未找到关卡Level信息，请在LevelNameDic中配置！"), c.logs)
            << c.scene;
    }
}

}  // namespace
