#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/JsonConversion.h"
#include "data/LocalSaveStruct.h"
#include "data/SaveJson.h"
#include "data/UserFileData.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "tests/support/TempFolder.h"

namespace {

// A late-game save: every one of the 34 cities entered, with souvenirs,
// special products and per-city counters, plus a full board and a full
// warehouse (every city's eight goods).
std::string LateGameSaveJson(int gold = 1000) {
    LocalSaveStruct m;
    m.PlayerDataAsset.goldCount = gold;
    for (int city = 0; city < 34; ++city) {
        LevelDataPtr d = m.LevelDataAsset.GetLevelDataForID(city);
        for (int i = 0; i < 15; ++i) d->souvenirIsGet[i] = (i + city) % 3 != 0;
        for (int p = 0; p < 8; p += 2)
            d->alreadyCollectedSpecialProductsIDs.push_back(city * 8 + p);
        d->levelInfo = R"({"clickCount":)" + std::to_string(city * 7) + R"(,"game13":"0101"})";
        d->_boxState = RewardBoxState::Receive;
        m.HallDataAsset.alreadyUnlockCitysIDs.push_back(city);
        m.StatisticsDataAsset.alReadyCityPlayCount.push_back(city % 9);
        for (int good = 0; good < 8; ++good) {
            m.WareHourseDataAsset.curObtainWoodsID.push_back(city * 8 + good);
            m.WareHourseDataAsset.curObtainWoodsCount.push_back(3);
        }
        CityPurchasingData c;
        c._cityID = city;
        c._cityPurchasingWoodIds = d->alreadyCollectedSpecialProductsIDs;
        m.PurchasingDataAsset._cityPurchasingDatas.push_back(c);
    }
    m.PersistenceDataAsset.souIsSeeAdv.assign(34 * 15, true);
    m.PersistenceDataAsset.souIsSeeTriggerAdv.assign(34 * 15, false);
    return JsonConversion::GetClassToJson(m);
}

class BenchFolder {
public:
    BenchFolder() {
        engine::DataFolder::SetPath(dir_);
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
    }
    ~BenchFolder() {
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
        engine::DataFolder::SetPath({});
    }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    qvtest::TempFolder dir_{"savebench"};
};

// The store's whole save of every city's records: temporary file, read-back
// check, atomic and durable replace (fsync, rename, folder fsync). Its goal
// is at most 1.2 times BM_RawAtomicReplace of the same bytes.
void BM_SaveWrite_AllCities(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    BenchFolder folder;
    UserFileData& store = UserFileData::GetInstance();
    // The store skips a save that did not change: each write has new gold,
    // the bytes as long as BM_RawAtomicReplace's.
    const std::string saves[2] = {LateGameSaveJson(1000), LateGameSaveJson(2000)};
    int turn = 0;
    for (auto _ : state) {
        store.SetStringForKey(LocalSaveStruct::kClassName, saves[turn ^= 1]);
        if (!store.SaveFile()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(
                                                     folder.Dir() / UserFileData::kFileName)));
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_SaveWrite_AllCities)->Unit(benchmark::kMicrosecond);

std::string SaveFileBytes() {
    return UserFileData::Serialize({{UserFileData::dataStartKey, UserFileData::dataStartKeyVal},
                                    {LocalSaveStruct::kClassName, LateGameSaveJson()}});
}

// The floor of a durable atomic save: the same bytes written to a temporary
// file and flushed, renamed over the old file, and the folder flushed so
// that the rename survives a power cut.
void BM_RawAtomicReplace(benchmark::State& state) {
    BenchFolder folder;
    const std::string bytes = SaveFileBytes();
    const std::string tmp = (folder.Dir() / "raw.tmp").string();
    const std::string path = (folder.Dir() / "raw.dat").string();
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool ok = fd >= 0 &&
                  ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                  ::fsync(fd) == 0;
        if (fd >= 0) ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
        int dir = ::open(folder.Dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && dir >= 0 && ::fsync(dir) == 0;
        if (dir >= 0) ::close(dir);
        if (!ok) state.SkipWithError("replace failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawAtomicReplace)->Unit(benchmark::kMicrosecond);

// The same bytes written once and flushed to the device, in place.
void BM_RawWriteFsync(benchmark::State& state) {
    BenchFolder folder;
    const std::string bytes = SaveFileBytes();
    const std::string path = (folder.Dir() / "raw.dat").string();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 ||
            ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
        }
        if (fd >= 0) ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawWriteFsync)->Unit(benchmark::kMicrosecond);

// Reading the late-game save with every member checked, as the load at
// start-up and the cloud-save step do.
void BM_SaveRead(benchmark::State& state) {
    const std::string json = LateGameSaveJson();
    for (auto _ : state) {
        LocalSaveStruct model;
        engine::FieldErrors errors = ReadSaveJson(json, model);
        if (!errors.Empty()) state.SkipWithError("the save did not read whole");
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
