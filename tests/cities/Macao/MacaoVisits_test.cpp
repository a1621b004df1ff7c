// Macao's shipped scene over its city record: every load counts the visit
// and writes the casino's progress back; the piano's giver stands on even
// visits; the stored progress decides which gamblers still offer a game and
// whether the casino takes its bar slot at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/Macao/At_13_Macao.h"
#include "cities/Macao/LevelManager_Macao.h"
#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "tests/cities/Macao/MacaoSceneFixture.h"

namespace {

class MacaoVisits : public macaoscene::MacaoSceneTest {
protected:
    std::string Stored(const char* key) const {
        return LevelInfoStore::Get(macaoscene::kCityID, key);
    }
    LevelManager_Macao* Manager() { return LevelManager_Macao::Current(); }
    // Which gamblers answer a tap.
    std::vector<bool> Offering() {
        std::vector<bool> out;
        for (int g = 0; g < 4; ++g) out.push_back(BoxOn("gambler_" + std::to_string(g)));
        return out;
    }
    bool CasinoInBar() {
        PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox();
        return bar && bar->GetIsAchieving(13);
    }
};

TEST_F(MacaoVisits, EachLoadCountsTheVisitAndThePianoGiverStandsOnEvenVisitsOnly) {
    struct Case {
        const char* record;
        const char* count;  // stored after the load
        const char* game13;
        bool piano;
    };
    const Case cases[] = {
        {"", "1", "0000", false},
        {R"({"Macao":"1","game13":"0000"})", "2", "0000", true},
        {R"({"Macao":"6","game13":"0100"})", "7", "0100", false},
        // a broken record or a count that is no number count as no visit
        {"not json", "1", "0000", false},
        {R"({"Macao":"many"})", "1", "0000", false},
        // a progress not four long reads as none
        {R"({"Macao":"3","game13":"011"})", "4", "0000", true},
    };
    for (const Case& c : cases) {
        Visit({}, c.record);
        EXPECT_EQ(Stored("Macao"), c.count) << c.record;
        EXPECT_EQ(Stored("game13"), c.game13) << c.record;
        EXPECT_EQ(ShownAt(Giver(9)), c.piano) << c.record;
    }
}

TEST_F(MacaoVisits, TheRecordsOtherMembersAreKept) {
    Visit({}, R"({"other":"kept","Macao":"2"})");
    EXPECT_EQ(Stored("other"), "kept");
    EXPECT_EQ(Stored("Macao"), "3");
}

TEST_F(MacaoVisits, TheStoredProgressSilencesTheWonGamesAndTakesTheSlotWhileUnderWay) {
    struct Case {
        const char* game13;
        std::vector<bool> offering;
        bool inBar;
        const char* inMemory;
    };
    const Case cases[] = {
        {"0000", {true, true, true, true}, false, "0000"},
        {"0010", {true, true, false, true}, true, "0010"},
        {"0110", {true, false, false, true}, true, "0110"},
        // any character but '0' counts as won
        {"0x00", {true, false, true, true}, true, "0x00"},
        // four won, the souvenir not taken: all offered again, reset in memory only
        {"1111", {true, true, true, true}, false, "0000"},
    };
    for (const Case& c : cases) {
        Visit({}, std::string(R"({"Macao":"1","game13":")") + c.game13 + "\"}");
        EXPECT_EQ(Offering(), c.offering) << c.game13;
        EXPECT_EQ(CasinoInBar(), c.inBar) << c.game13;
        EXPECT_EQ(Manager()->_innerData._game13Data, c.inMemory) << c.game13;
        EXPECT_EQ(Stored("game13"), c.game13) << "written as read";
    }
}

TEST_F(MacaoVisits, WithTheSouvenirTakenEveryGamblerIsSilent) {
    Visit({13}, R"({"Macao":"4","game13":"1111"})");
    for (int g = 0; g < 4; ++g) EXPECT_FALSE(BoxOn("gambler_" + std::to_string(g))) << g;
    EXPECT_FALSE(CasinoInBar());
}

}  // namespace
