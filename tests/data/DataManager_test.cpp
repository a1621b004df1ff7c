/*
 * Runs the save model through its whole life: loading at start, writing on pause and quit, damaged
 * or blocked files, replacement, deletion, and use by audio, level and upload code. Start() stands
 * for a restart: it destroys the current manager, resets the cached stores and creates a manager
 * that reads the save folder again. Data thus passes from one run to the next only through the
 * file, and a test must pause or quit before Start() to keep a change. Faults come from editing
 * the file directly or from swapping the default file system. Outcomes are read from the model,
 * the folder and the captured log.
 */
#include "data/DataManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/CFGMananger.h"
#include "data/JsonConversion.h"
#include "data/UserFileData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/io/RealFileSystem.h"
#include "engine/json/JsonValue.h"
#include "foundation/HallTimeService.h"
#include "foundation/audio/AudioSourceManager.h"
#include "tests/data/SaveFolder.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestEngine.h"

namespace {

using savetest::SaveFolder;

// Where the hall clock begins in these tests. Stamps are measured against it: a save made after
// ten stepped seconds must carry at least 1700000009.
constexpr int64_t kServerTime = 1700000000;

// Gives a test its own data folder, a hall clock with a known start and a way to restart the
// manager. As a member, folder_ is in place before the constructor body runs and goes away after
// the destructor body.
class DataManagerTest : public qvtest::EngineTest {
protected:
    // The time service is a singleton, so the old instance is released first; the start time then
    // goes to a new one rather than to a clock some earlier test has moved.
    DataManagerTest() {
        HallTimeService::ReleaseInstance();
        HallTimeService::Instance()->SetStartTime(kServerTime);
    }
    // These are statics that outlive the fixture. The upload source in particular may hold a
    // lambda that refers to a server local to the test body, so it must not stay set.
    ~DataManagerTest() override {
        DataManager::SetUploadAddressSource({});
        HallTimeService::ReleaseInstance();
        AudioSourceManager::ReleaseInstance();
    }

    // The data manager of a new run, as the start scene creates it.
    DataManager* Start() {
        // The old manager has to go first, because a second one beside it counts as a duplicate
        // and does not load. Destroying it does not save: changes made since the last successful
        // pause or quit are lost, which the failed write test relies on.
        if (DataManager* old = DataManager::Instance()) E().DestroyImmediate(old->GetNode());
        // Must come before the new manager is added, since its model is loaded by the time
        // AddComponent returns; a store still cached from the last run would hide what is really
        // in the file.
        SaveFolder::ResetStores();
        return engine::Node::Create("DataManager")->AddComponent<DataManager>();
    }

    // Turns a whole model into one string, so two models can be compared in full without naming
    // their members.
    static std::string Json(const LocalSaveStruct& m) { return JsonConversion::GetClassToJson(m); }

    SaveFolder folder_;
};

TEST_F(DataManagerTest, FirstStartGivesAFreshModel) {
    DataManager* dm = Start();
    EXPECT_EQ(DataManager::Instance(), dm);
    const PlayerBasic& basic = dm->localSaveStruct.PlayerBasicDataAsset;
    EXPECT_EQ(basic.version, "1.0.0");
    EXPECT_EQ(basic.time, 0);
    EXPECT_TRUE(dm->isNewPhone);
    EXPECT_EQ(dm->localSaveStruct.PlayerDataAsset.physicalStrengthCount, 6);
    EXPECT_EQ(dm->localSaveStruct.delegationDataAsset.magnifyingGlassCount, 5);
    // The store holds the key with an empty value until the first pause.
    EXPECT_EQ(dm->GetAllKey(), std::vector<std::string>{"LocalSaveStruct"});
    // The fallback differs from the expected value, so a missing key fails here instead of passing
    // by its default.
    EXPECT_EQ(UserFileData::GetInstance().GetStringForKey("LocalSaveStruct", "x"), "");
}

// Follows one model out to the file and back, including a text member that contains the file's own
// separator.
TEST_F(DataManagerTest, PauseWritesTheSaveAndARestartReadsTheSameModel) {
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 1234;
    dm->localSaveStruct.HallDataAsset.volumeSize = 0.3f;
    LevelDataPtr city = dm->BaseIDGetLevelData(2);
    city->souvenirIsGet[3] = true;
    // The text has two "#" characters, the sign that parts a key from its value in the save file.
    // It must come back unchanged after the restart although the file may not show these signs as
    // they are.
    city->levelInfo = R"({"clickList":"1,2","tag#":"a#b"})";
    StepSeconds(10);
    E().SendApplicationPause(true);

    const std::string file = folder_.ReadSave().value_or("");
    EXPECT_TRUE(file.starts_with("start#startData\r\nLocalSaveStruct#{\"PlayerBasicDataAsset\":"));
    EXPECT_TRUE(file.ends_with("}\r\nend#endData"));
    // One separator for each of the three records: start, LocalSaveStruct and end. With the two
    // from levelInfo written raw the count would be 5.
    EXPECT_EQ(std::count(file.begin(), file.end(), '#'), 3) << "a value holds no \"#\"";
    EXPECT_TRUE(log_.Contains("Pause"));
    EXPECT_TRUE(log_.Contains(
        "<color=#F08080>DataManager: ========================>PauseSaveTrue</color>"));
    const int64_t stamp = dm->localSaveStruct.PlayerBasicDataAsset.time;
    // Ten seconds were stepped; one second of slack allows for rounding of the clock.
    EXPECT_GE(stamp, kServerTime + 9);
    // Taken after the pause, because the pause puts its stamp into the model. A copy made earlier
    // would differ from the loaded model in the time member.
    const std::string before = Json(dm->localSaveStruct);

    // This destroys the manager behind dm, so the values needed for the comparison were copied out
    // beforehand.
    DataManager* next = Start();
    EXPECT_EQ(Json(next->localSaveStruct), before);
    EXPECT_FALSE(next->isNewPhone);
    EXPECT_EQ(next->BaseIDGetLevelData(2)->levelInfo, R"({"clickList":"1,2","tag#":"a#b"})");
    EXPECT_EQ(next->BaseIDGetLevelData(2)->souvenirIsGet[3], true);
}

TEST_F(DataManagerTest, EachPauseWritesWithItsStampAndResumeWritesNothing) {
    DataManager* dm = Start();
    E().SendApplicationPause(true);
    const int64_t first = dm->localSaveStruct.PlayerBasicDataAsset.time;
    const auto firstFile = folder_.ReadSave();
    StepSeconds(5);
    E().SendApplicationPause(false);
    // Five seconds have passed since the write, so a write on resume would show as a changed stamp
    // in the file.
    EXPECT_EQ(folder_.ReadSave(), firstFile);
    E().SendApplicationPause(true);
    EXPECT_NEAR(dm->localSaveStruct.PlayerBasicDataAsset.time, first + 5, 1);
    // Nothing in the model was changed between the two pauses; the files differ by the stamp
    // alone.
    EXPECT_NE(folder_.ReadSave(), firstFile);
    EXPECT_EQ(log_.Count("PauseSaveTrue"), 2u);

    dm->localSaveStruct.PlayerDataAsset.goldCount = 77;
    E().SendApplicationQuit();
    EXPECT_TRUE(log_.Contains("Quit"));
    EXPECT_TRUE(
        log_.Contains("<color=#F08080>DataManager: ========================>QuiteSave</color>"));
    EXPECT_EQ(Start()->localSaveStruct.PlayerDataAsset.goldCount, 77);
}

// Feeds the loader files that give no usable model and checks that the player starts anew while
// the bytes of the bad file survive under another name.
TEST_F(DataManagerTest, BadSavesGiveAFreshModelAndAreKeptAside) {
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 500;
    E().SendApplicationPause(true);
    const std::string good = folder_.ReadSave().value_or("");
    // The good file without its last record: the JSON inside is still whole, so this case fails on
    // the missing end record and nothing else.
    const std::string body = good.substr(0, good.size() - std::string("\r\nend#endData").size());

    struct Case {
        const char* name;
        std::string file;
        // Tells two kinds of failure apart. A file with an incomplete record frame gives 1.0.0,
        // the same as a first start, while a complete frame around unusable JSON gives 0.0.0 and
        // an extra log line.
        const char* version;  // of the fresh model
    };
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "1.0.0"},
        {"missing end record", body, "1.0.0"},
        {"damaged JSON",
         "start#startData\r\nLocalSaveStruct#{\"PlayerBasicDataAsset\":{\r\nend#endData", "0.0.0"},
        {"JSON not an object", "start#startData\r\nLocalSaveStruct#[1,2]\r\nend#endData", "0.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copies of the previous case, so that the single file expected below belongs
        // to this one.
        for (const auto& p : folder_.AsideFiles()) std::filesystem::remove(p);
        folder_.WriteSave(c.file);
        log_.Clear();
        // The manager of the previous case is still alive when the bad file is written. It is
        // dropped here without saving, so the new manager finds exactly c.file.
        DataManager* fresh = Start();
        EXPECT_EQ(fresh->localSaveStruct.PlayerDataAsset.goldCount, 0);
        EXPECT_EQ(fresh->localSaveStruct.PlayerBasicDataAsset.version, c.version);
        EXPECT_TRUE(fresh->isNewPhone);
        auto aside = folder_.AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(folder_.Read(aside[0]), c.file);
        if (std::string(c.version) == "0.0.0") {
            EXPECT_TRUE(log_.Contains("DataManager: the save could not be read: "));
        }
        // The next pause writes the fresh model; the bad file stays aside.
        E().SendApplicationPause(true);
        EXPECT_NE(folder_.ReadSave(), c.file);
        EXPECT_EQ(folder_.Read(aside[0]), c.file);
    }
}

// A second manager beside the live one must leave the instance, the model and the file alone, both
// while it exists and when it is destroyed.
TEST_F(DataManagerTest, ADuplicateNeitherLoadsNorWrites) {
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 10;
    auto* duplicate = engine::Node::Create("Second")->AddComponent<DataManager>();
    EXPECT_EQ(DataManager::Instance(), dm);
    E().SendApplicationPause(true);
    // Both components are alive during the pause, so a count of 2 would mean that the duplicate
    // had saved as well.
    EXPECT_EQ(log_.Count("PauseSaveTrue"), 1u);
    E().DestroyImmediate(duplicate->GetNode());
    EXPECT_EQ(DataManager::Instance(), dm);
    EXPECT_EQ(Start()->localSaveStruct.PlayerDataAsset.goldCount, 10);
}

// While the start-up holds the model (the server's copy not yet weighed
// against it), neither a pause nor a quit touches the file: the stamp they
// would write makes an unchecked save look newer than the server's copy.
TEST_F(DataManagerTest, AModelHeldByTheStartUpIsNotWrittenUntilItEnds) {
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 10;
    E().SendApplicationPause(true);
    const auto saved = folder_.ReadSave();
    ASSERT_TRUE(saved);

    DataManager* next = Start();
    EXPECT_TRUE(next->IsLive());
    next->HoldUntilStartUpEnds();
    EXPECT_FALSE(next->IsLive());
    next->localSaveStruct.PlayerDataAsset.goldCount = 20;
    // Moves the clock away from the stamp in the file. A held model that was stamped anyway would
    // show about kServerTime + 10 below instead of kServerTime.
    StepSeconds(10);
    log_.Clear();
    E().SendApplicationPause(true);
    E().SendApplicationQuit();
    EXPECT_EQ(folder_.ReadSave(), saved);
    EXPECT_EQ(next->localSaveStruct.PlayerBasicDataAsset.time, kServerTime) << "not stamped";
    // One line for the pause and one for the quit: a refused save is reported, not dropped
    // silently.
    EXPECT_EQ(log_.Count("DataManager: start-up has not settled the save; nothing written"), 2u);
    EXPECT_FALSE(log_.Contains("PauseSave") || log_.Contains("QuiteSave"));

    next->StartUpEnded();
    EXPECT_TRUE(next->IsLive());
    // The same quit that was refused above now writes, and the gold of 20 set during the hold goes
    // out with it.
    E().SendApplicationQuit();
    EXPECT_TRUE(log_.Contains("QuiteSave"));
    EXPECT_EQ(Start()->localSaveStruct.PlayerDataAsset.goldCount, 20);
}

TEST_F(DataManagerTest, EmptyObjectReadsAsDefaults) {
    folder_.WriteSave("start#startData\r\nLocalSaveStruct#{}\r\nend#endData");
    DataManager* dm = Start();
    // The expected value is a default-constructed LocalSaveStruct, so the loader may not fill in
    // anything of its own for the missing assets.
    EXPECT_EQ(Json(dm->localSaveStruct), Json(LocalSaveStruct()));
    // Every asset is missing: the save is damaged, so it is kept too.
    EXPECT_EQ(folder_.AsideFiles().size(), 1u);
}

// What stands at a path, for telling a kept file from a touched one: a
// regular file's bytes (or size, when large), else its kind.
std::string Snapshot(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    // Passing an error code keeps a missing path from throwing; it then falls through to "none".
    std::error_code ec;
    // Looks at the entry itself without following a link, so a link to a device is reported as a
    // link. The kind is settled before any read, because reading a FIFO would block the test.
    const fs::file_status st = fs::symlink_status(p, ec);
    if (fs::is_symlink(st)) return "link to " + fs::read_symlink(p, ec).string();
    if (fs::is_fifo(st)) return "fifo";
    if (fs::is_directory(st)) return "folder";
    if (!fs::is_regular_file(st)) return "none";
    const uintmax_t size = fs::file_size(p, ec);
    // Spares loading the oversized case into memory; its size is enough to tell whether it was
    // touched.
    if (size > 1000000) return "file of " + std::to_string(size) + " bytes";
    return engine::RealFileSystem().ReadAll(p).value_or("");
}

// A save with progress in several assets, damaged one way at a time: the
// damaged file is kept aside before anything is written over it, the members
// that read stay, and the next quit writes the save without touching the
// copy kept aside.
TEST_F(DataManagerTest, DamagedSavesAreKeptAsideAndWhatReadStays) {
    // Progress goes into three assets, gold 500, freeAdvertising 7 and one souvenir of city 3, so
    // each case can show which of them survived its damage.
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 500;
    dm->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 7;
    dm->BaseIDGetLevelData(3)->souvenirIsGet[2] = true;
    E().SendApplicationPause(true);
    const std::string good = UserFileData::GetInstance().GetStringForKey("LocalSaveStruct", "");
    const std::filesystem::path save = folder_.SavePath();

    // The good save with one change made to its JSON.
    auto edited = [&](const std::function<void(engine::JsonValue&)>& edit) {
        // Parsed anew on each call, so the edits of one case do not carry over into the next.
        engine::JsonValue doc = engine::JsonValue::Parse(good).value;
        edit(doc);
        const std::string text =
            UserFileData::Serialize({{"start", "startData"}, {"LocalSaveStruct", doc.Dump()}});
        // The edit is done while the case table is built, but the file is written only when the
        // case calls damage(). The text is therefore captured by value.
        return [text, this] { folder_.WriteSave(text); };
    };
    // The asset must be present in the document, since the result of Find is used without a check.
    auto member = [](engine::JsonValue& doc, const char* asset, const char* field,
                     engine::JsonValue v) { doc.Find(asset)->Set(field, std::move(v)); };

    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* named;  // in the one error line; nullptr: the file is never read
        int gold;
        bool souvenir;
        // Set when renaming the save aside is made to fail, so the entry has to stay where it is.
        bool cannotMove = false;
    };
    const std::vector<Case> cases = {
        {"wrong type", edited([&](auto& d) { member(d, "HallDataAsset", "volumeSize", "loud"); }),
         "HallDataAsset.volumeSize", 500, true},
        {"out of range", edited([&](auto& d) { member(d, "HallDataAsset", "hallRoomCurPage", 9); }),
         "HallDataAsset.hallRoomCurPage", 500, true},
        {"negative gold", edited([&](auto& d) { member(d, "PlayerDataAsset", "goldCount", -5); }),
         "PlayerDataAsset.goldCount", 0, true},
        {"missing asset", edited([](auto& d) { d.Erase("LevelDataAsset"); }), "LevelDataAsset", 500,
         false},
        {"misspelled member", edited([](auto& d) {
             // Copied out before the erase, which destroys the member Find points to.
             engine::JsonValue player = *d.Find("PlayerDataAsset");
             d.Erase("PlayerDataAsset");
             d.Set("PlayerDataAssel", std::move(player));
         }),
         "PlayerDataAssel", 0, true},
        {"64 MiB + 1",
         [&] {
             folder_.WriteSave("start#startData");
             // Growing the file pads it with zero bytes, which puts it one byte over the limit
             // without building a buffer of that size.
             std::filesystem::resize_file(save, UserFileData::kMaxFileBytes + 1);
         },
         nullptr, 0, false},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }, nullptr, 0, false},
        {"a directory", [&] { std::filesystem::create_directory(save); }, nullptr, 0, false},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/null", save); }, nullptr,
         0, false},
        {"a FIFO that cannot be moved", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
         nullptr, 0, false, true},
    };
    // Declared outside the loop because it is installed as the default file system by address and
    // has to outlive that use.
    savetest::FlakySaveFileSystem stuck;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& p : folder_.AsideFiles()) std::filesystem::remove_all(p);
        // The path must be free before the damage is done: mkfifo and create_symlink fail on an
        // existing entry. remove_all also copes with the directory case.
        std::filesystem::remove_all(save);
        c.damage();
        // Taken before Start(), which moves the entry away.
        const std::string damaged = Snapshot(save);
        if (c.cannotMove) {
            // Far more failures than a start and a quit should use up, so a repeated attempt to
            // move the file fails too.
            stuck.failAsides = 1000;
            engine::FileSystem::SetDefault(&stuck);
        }
        log_.Clear();
        DataManager* loaded = Start();
        const LocalSaveStruct& m = loaded->localSaveStruct;
        EXPECT_EQ(m.PlayerDataAsset.goldCount, c.gold);
        // With LevelDataAsset missing the list may be too short for index 3. The size test then
        // yields false, which is what such a case expects.
        EXPECT_EQ(m.LevelDataAsset.AllLevelDatas().size() > 3 &&
                      m.LevelDataAsset.AllLevelDatas()[3]->souvenirIsGet[2],
                  c.souvenir);
        // No case damages PlayerBasicDataAsset, so 7 must survive wherever the file was read at
        // all; an unread file leaves 0.
        EXPECT_EQ(m.PlayerBasicDataAsset.freeAdvertising, c.named ? 7 : 0);
        EXPECT_EQ(loaded->isNewPhone, !c.named);
        if (c.named) {
            // A single line must gather the member errors of a load, and it must name the damaged
            // member.
            ASSERT_EQ(log_.Count("member error"), 1u);
            EXPECT_TRUE(log_.Contains(c.named));
        } else {
            EXPECT_TRUE(log_.Contains("is not read; starting from an empty store"));
        }
        if (std::string(c.name) == "negative gold") {
            EXPECT_TRUE(log_.Contains("negative values read as 0: PlayerDataAsset.goldCount"));
        }

        auto aside = folder_.AsideFiles();
        if (c.cannotMove) {
            EXPECT_TRUE(aside.empty());
            // With no copy kept aside, the entry at the save path is the sole one, so the quit
            // must give up its write rather than replace it.
            E().SendApplicationQuit();
            EXPECT_EQ(Snapshot(save), damaged) << "left alone, never written over";
            EXPECT_TRUE(log_.Contains("it is not written over"));
            // Restored before the next case, which needs renames to work; the remaining checks are
            // skipped because they need a copy kept aside.
            engine::FileSystem::SetDefault(nullptr);
            continue;
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Snapshot(aside[0]), damaged);

        E().SendApplicationQuit();
        EXPECT_TRUE(log_.Contains("QuiteSave"));
        EXPECT_EQ(Snapshot(aside[0]), damaged) << "the quit did not touch the copy";
        ASSERT_EQ(folder_.AsideFiles().size(), 1u);

        // The next start reads the save that quit wrote, whole.
        log_.Clear();
        DataManager* next = Start();
        // The loss is settled by the first load: a negative gold read as 0 is saved as 0 and
        // raises no second error or copy.
        EXPECT_EQ(next->localSaveStruct.PlayerDataAsset.goldCount, c.gold);
        EXPECT_FALSE(log_.Contains("member error"));
        EXPECT_EQ(folder_.AsideFiles().size(), 1u);
    }
}

TEST_F(DataManagerTest, FailedWriteKeepsTheOldSaveAndIsLogged) {
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 1;
    E().SendApplicationPause(true);
    const auto old = folder_.ReadSave();

    savetest::CorruptingFileSystem fs;
    // Enough bad writes to outlast retries. They report success with one byte changed, so the
    // fault is found only by reading the temporary file back.
    fs.corruptTempWrites = 100;
    engine::FileSystem::SetDefault(&fs);
    // Drops the success line of the first pause, which would otherwise defeat the check that no
    // save is reported.
    log_.Clear();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 2;
    E().SendApplicationPause(true);
    EXPECT_FALSE(dm->Save());
    // Goes back to real files before fs leaves scope and before Start() reads the save again.
    engine::FileSystem::SetDefault(nullptr);

    EXPECT_EQ(folder_.ReadSave(), old);
    EXPECT_TRUE(log_.Contains("the save file was not written; the previous save is kept"));
    EXPECT_FALSE(log_.Contains("PauseSave")) << "a failed save is never reported as saved";
    EXPECT_EQ(Start()->localSaveStruct.PlayerDataAsset.goldCount, 1);
}

TEST_F(DataManagerTest, ReplacingTheModel) {
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 300;
    dm->localSaveStruct.PlayerBasicDataAsset.version = "2.0.0";

    EXPECT_FALSE(dm->InitAndSetAllGameData("{\"PlayerDataAsset\":"));
    // Input that does not parse must be refused before the model is touched.
    EXPECT_EQ(dm->localSaveStruct.PlayerDataAsset.goldCount, 300) << "unchanged";

    // A replacement, not a merge: version was 2.0.0, is absent from this object and returns to
    // 1.0.0. The unknown member x does not make the call fail.
    ASSERT_TRUE(dm->InitAndSetAllGameData(R"({"PlayerDataAsset":{"goldCount":9},"x":1})"));
    EXPECT_EQ(dm->localSaveStruct.PlayerDataAsset.goldCount, 9);
    EXPECT_EQ(dm->localSaveStruct.PlayerBasicDataAsset.version, "1.0.0");

    ASSERT_TRUE(dm->InitAndSetAllGameData(""));
    EXPECT_EQ(dm->localSaveStruct.PlayerDataAsset.goldCount, 0);
    EXPECT_EQ(dm->localSaveStruct.PlayerBasicDataAsset.version, "1.0.0");
    EXPECT_EQ(dm->GetAllDataJson(), Json(dm->localSaveStruct));
}

TEST_F(DataManagerTest, DeleteAllRemovesTheFileButKeepsTheModel) {
    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 8;
    E().SendApplicationPause(true);
    dm->DeleteAll();
    EXPECT_FALSE(folder_.ReadSave());
    EXPECT_EQ(dm->localSaveStruct.PlayerDataAsset.goldCount, 8);
    // The model in memory is still complete, so the next pause creates the file again with the
    // gold of 8.
    E().SendApplicationPause(true);
    EXPECT_EQ(Start()->localSaveStruct.PlayerDataAsset.goldCount, 8);
}

TEST_F(DataManagerTest, SavedVolumesReachTheAudioOnTheFirstFrame) {
    DataManager* dm = Start();
    dm->localSaveStruct.HallDataAsset.volumeSize = 0.2f;
    dm->localSaveStruct.HallDataAsset.soundSize = 0.8f;
    E().SendApplicationPause(true);

    engine::Node* root = engine::Node::Create("GameConfig");
    for (int i = 0; i < 3; ++i) root->AddComponent<engine::AudioSource>();
    AudioSourceManager::RegisterGameRoot(root);
    // Drops an audio manager made earlier, so the new run gets one created after the root was
    // registered.
    AudioSourceManager::ReleaseInstance();
    Start();
    StepFrames(1);
    auto sources = root->GetComponents<engine::AudioSource>();
    // The first source follows volumeSize and the other two follow soundSize. The values differ,
    // so a mix-up would show.
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(sources[1]->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(sources[2]->Volume(), 0.8f);
    // The registration is static and would otherwise carry this node's address into later tests.
    AudioSourceManager::RegisterGameRoot(nullptr);
}

TEST_F(DataManagerTest, ReachNodeAndRecruitmentReadTheConfiguredMapTable) {
    DataManager* dm = Start();
    LevelDataPtr first = dm->BaseIDGetLevelData(0);
    for (int i = 0; i < 5; ++i) first->souvenirIsGet[i] = true;
    LevelDataPtr second = dm->BaseIDGetLevelData(1);
    EXPECT_FALSE(first->GetIsReachNode()) << "no configuration yet";
    EXPECT_TRUE(log_.Contains("LevelData: no map row for city 0"));

    // The level records fetched earlier are kept. They answer differently once the table exists,
    // so the table is looked up when the question is asked.
    auto* cfg = engine::Node::Create("CFG")->AddComponent<CFGMananger>();
    cfg->cfg = std::make_shared<WCFGDataAsset>();
    cfg->cfg->mapCfgDataAsset._mapCfgs.resize(2);
    cfg->cfg->mapCfgDataAsset._mapCfgs[0]._unlockThreshold = 5;
    cfg->cfg->mapCfgDataAsset._mapCfgs[0]._maxCount = 15;
    cfg->cfg->mapCfgDataAsset._mapCfgs[1]._unlockThreshold = 3;
    cfg->cfg->mapCfgDataAsset._mapCfgs[1]._maxCount = 15;
    // City 0 has 5 souvenirs against a threshold of 5, so reaching the threshold exactly is
    // enough. City 1 was given none against 3, which leaves one city in the count below.
    EXPECT_TRUE(first->GetIsReachNode());
    EXPECT_TRUE(first->GetIsCanRecuitment());
    EXPECT_FALSE(second->GetIsCanRecuitment());
    const LevelDataAsset& levels = dm->localSaveStruct.LevelDataAsset;
    EXPECT_TRUE(levels.GetIsHaveRewardCity());
    EXPECT_EQ(levels.GetCanRecuitmentCityCount(), 1);
}

class UploadTest : public DataManagerTest {
protected:
    // The reply comes over a real socket in real time, so frames are stepped with short sleeps
    // until the line is logged. 3000 rounds of 2 ms give up after no less than 6 seconds, and the
    // result is then false.
    bool StepUntil(std::string_view line) {
        for (int i = 0; i < 3000 && !log_.Contains(line); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            StepFrames(1);
        }
        return log_.Contains(line);
    }
};

// No address source is set here, and the fixture's destructor clears the one an earlier test may
// have set.
TEST_F(UploadTest, WithoutAnAddressNothingIsSent) {
    DataManager* dm = Start();
    dm->SendPlayerData();
    EXPECT_TRUE(log_.Contains("无数据发送URL不发送数据！"));
    EXPECT_FALSE(log_.Contains("数据发送！"));
}

TEST_F(UploadTest, PostsTheWholeModelAsJson) {
    qvtest::LocalHttpServer server;
    int status = 200;
    // Captures status by reference, so changing the variable later makes the same handler answer
    // with 500.
    server.On("/save", [&status](const qvtest::LocalHttpServer::Request&) {
        return qvtest::LocalHttpServer::Reply{status, "ignored"};
    });
    ASSERT_TRUE(server.Start());
    // Set after the server has started, so that the address handed out is that of a running
    // server.
    DataManager::SetUploadAddressSource([&server] { return server.Url("/save"); });

    DataManager* dm = Start();
    dm->localSaveStruct.PlayerDataAsset.goldCount = 42;
    dm->SendPlayerData();
    ASSERT_TRUE(StepUntil("发送数据————Suc!"));
    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].contentType, "application/json");
    EXPECT_EQ(got[0].body, dm->GetAllDataJson());
    EXPECT_TRUE(log_.Contains("数据发送！"));
    EXPECT_FALSE(log_.Contains("\"goldCount\":42")) << "the save is not logged";

    status = 500;
    dm->SendPlayerData();
    // Waits for the failure line, which the successful first upload does not write, so the older
    // log needs no clearing.
    EXPECT_TRUE(StepUntil("发送数据————Fail!"));
}

}  // namespace
