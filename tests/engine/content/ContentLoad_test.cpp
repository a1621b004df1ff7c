/*
 * Drives the content system from files on disk to typed assets, sounds and scenes, checking
 * results through load handles and the log. The main fixture writes a small content folder, builds
 * its catalog, and leaves initialisation to the test, so a test can first plant a snapshot, spoil
 * the catalog or start a load early. Loads finish while frames are stepped, so most tests
 * alternate between issuing a request and stepping until its handle is done. The last fixture
 * points the same machinery at the repository's own content folder instead of a temporary one.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/content/BuiltInAssets.h"
#include "engine/content/ContentHash.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Routine.h"
#include "engine/json/Fields.h"
#include "tests/engine/content/ContentTestFiles.h"

namespace {

using namespace engine;

// A game data asset: a described record read from its key's JSON.
struct CityTable : Asset {
    std::string name;
    int levels = 0;
    std::vector<int> stars;
    // Ties JSON names to members. The type takes effect for a key only after RegisterRecord;
    // without that call the same file loads as a JsonAsset, which the blocking load test relies
    // on.
    static void Describe(Fields<CityTable>& f) {
        f.Field("name", &CityTable::name);
        f.Field("levels", &CityTable::levels);
        f.Field("stars", &CityTable::stars);
    }
};

class ContentLoadTest : public qvtest::ContentTest {
protected:
    // The base SetUp comes first because it creates the content root and sets the data folder. The
    // files come next and the catalog last, since the catalog is built from what is in the folder
    // at that moment.
    void SetUp() override {
        ContentTest::SetUp();
        Put("data/DataConfig.json", R"({"name":"DH","levels":12,"stars":[1,2,3]})");
        Put("data/Plain.json", R"({"a":[1,2]})");
        // Cut off in mid-value on purpose. Building the catalog must still accept it, because
        // BuildCatalog turns build errors into test failures; the bad JSON is meant to surface
        // when the key is loaded.
        Put("data/Broken.json", R"({"a":)");
        Put("text/credits.txt", "谢谢");
        Put("sprites/icon_gold.png", qvtest::Png(128, 64));
        Put("atlases/HallLevel_DH_tex.png", qvtest::Png(256, 128));
        // The texture is 256 wide. "0_order" ends exactly at the edge (160 + 96 = 256) and is
        // kept, while "outside" would end at 200 + 100 = 300 and is dropped.
        Put("atlases/HallLevel_DH.json", R"({"texture": "HallLevel_DH_tex.png", "sprites": [
                {"name": "3_m_160", "rect": [0, 0, 160, 128]},
                {"name": "0_order", "rect": [160, 0, 96, 64], "pivot": [0, 1]},
                {"name": "outside", "rect": [200, 0, 100, 64]}]})");
        Put("audio/click.wav", qvtest::Wav(0.75));
        // The argument is a sample count per channel, not seconds: 88200 samples at the helper's
        // default rate of 44100 give the 2.0 seconds expected later.
        Put("audio/bgm_hall.ogg", qvtest::OggVorbis(44100 * 2));
        Put("scenes/Town.json", R"({"objects":[{"name":"TownRoot"}]})");
        Put("scenes/Hall.json", R"({"objects":[{"name":"HallRoot"}]})");
        Put("labels.json", R"({"labels":{"Local":["data/"]}})");
        // Also writes catalog.json into the folder. A file changed with Put after this point no
        // longer matches its catalog entry, which the failure test uses.
        catalog_ = qvtest::BuildCatalog(root_);
        mainThread_ = std::this_thread::get_id();
    }
    // Waits for the load to finish, not to succeed: a failed load is done too. Callers check the
    // outcome themselves, so the same helper serves the tests that expect failure.
    std::shared_ptr<LoadHandle> LoadAndWait(const std::string& key) {
        auto h = Content().LoadAsync(key);
        EXPECT_TRUE(StepUntilDone(*h)) << key;
        return h;
    }
    std::filesystem::path Snapshot() const {
        return tmp_ / "data" / "content-cache" / "built-in.catalog";
    }
    // Hashes the bytes of catalog.json as they are on disk now. A snapshot carries this hash to
    // say which text it was taken of, so the value must be computed after the catalog is written.
    std::string TextHash() const { return Sha256Hex(qvtest::ReadFile(root_ / "catalog.json")); }
    // A start over a snapshot it must not use: the catalog comes from the
    // text, and the snapshot is replaced by one of that text.
    void ExpectSnapshotReplaced(const std::string& bytes) {
        // Must be in place before Ready(), because initialisation is when the snapshot is looked
        // at.
        qvtest::WriteFile(Snapshot(), bytes);
        ASSERT_TRUE(Ready());
        EXPECT_EQ(Content().ActiveCatalog()->ToText(), catalog_.ToText());
        // Starts out true so that the check below passes only if FromSnapshot itself reports the
        // rewritten file as undamaged.
        bool damaged = true;
        auto kept = Catalog::FromSnapshot(qvtest::ReadFile(Snapshot()), TextHash(), damaged);
        ASSERT_TRUE(kept && kept->catalog);
        EXPECT_FALSE(damaged);
        EXPECT_EQ(kept->catalog->ToText(), catalog_.ToText());
    }
    Catalog catalog_;
    std::thread::id mainThread_;
};

TEST_F(ContentLoadTest, KeysLoadIntoTypedAssets) {
    ASSERT_TRUE(Ready());
    // Registered before the first load of the key, so that the load yields a CityTable; "Plain"
    // has no registration and stays a JsonAsset.
    Content().Types().RegisterRecord<CityTable>("DataConfig");

    auto table = LoadAndWait("DataConfig");
    ASSERT_TRUE(table->Succeeded()) << table->Error();
    ASSERT_TRUE(table->Is<CityTable>());
    EXPECT_FALSE(table->Is<JsonAsset>());
    EXPECT_EQ(table->As<CityTable>()->name, "DH");
    EXPECT_EQ(table->As<CityTable>()->stars, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table->Result()->Key(), "DataConfig");

    auto plain = LoadAndWait("Plain");
    ASSERT_TRUE(plain->Is<JsonAsset>());
    EXPECT_EQ(plain->As<JsonAsset>()->Value().Dump(), R"({"a":[1,2]})");

    auto text = LoadAndWait("credits");
    ASSERT_TRUE(text->Is<TextAsset>());
    EXPECT_EQ(text->As<TextAsset>()->Text(), "谢谢");

    auto sprite = LoadAndWait("icon_gold");
    ASSERT_TRUE(sprite->Is<SpriteAsset>());
    SpritePtr s = sprite->As<SpriteAsset>()->GetSprite();
    EXPECT_EQ(s->PixelRect(), (Rect{0, 0, 128, 64}));
    EXPECT_EQ(s->PixelsPerUnit(), 100);
    // Size is in units, not pixels: 128 pixels at 100 pixels per unit make 1.28.
    EXPECT_FLOAT_EQ(s->Size().x, 1.28f);
    EXPECT_EQ(s->GetTexture()->width, 128);

    auto atlas = LoadAndWait("HallLevel_DH");
    ASSERT_TRUE(atlas->Is<AtlasAsset>()) << atlas->Error();
    auto a = atlas->As<AtlasAsset>();
    // An assertion that stops the test, since the lines below index the sprite list and
    // dereference sprites by name.
    ASSERT_EQ(a->Count(), 2);  // the sprite outside the texture is skipped, with a warning
    EXPECT_TRUE(log_.Contains("outside the texture"));
    EXPECT_EQ(a->Sprites()[0]->Name(), "3_m_160");
    EXPECT_EQ(a->GetSprite("0_order")->PixelRect(), (Rect{160, 0, 96, 64}));
    EXPECT_EQ(a->GetSprite("0_order")->Pivot().y, 1);
    EXPECT_EQ(a->GetSprite("nope"), nullptr);
    // The texture is known by its own content key, the file name without folder or extension, not
    // by the atlas's key.
    EXPECT_EQ(a->GetTexture()->key, "HallLevel_DH_tex");
    EXPECT_EQ(a->GetTexture()->height, 128);

    auto wav = LoadAndWait("click");
    ASSERT_TRUE(wav->Is<AudioAsset>());
    EXPECT_DOUBLE_EQ(wav->As<AudioAsset>()->Length(), 0.75);
    EXPECT_EQ(wav->As<AudioAsset>()->Frequency(), 8000);
    auto ogg = LoadAndWait("bgm_hall");
    ASSERT_TRUE(ogg->Is<AudioAsset>());
    EXPECT_DOUBLE_EQ(ogg->As<AudioAsset>()->Length(), 2.0);
    EXPECT_EQ(ogg->As<AudioAsset>()->GetFormat(), AudioAsset::Format::Ogg);

    // Scene files resolve sprites through the content system.
    EXPECT_EQ(ResolveSprite("HallLevel_DH:3_m_160"), a->Sprites()[0]);
    // A bare key resolves to a whole-image sprite, while the "atlas:sprite" form picks one out of
    // an atlas. An unknown sprite name gives null rather than some fallback.
    EXPECT_EQ(ResolveSprite("icon_gold")->PixelRect(), s->PixelRect());
    EXPECT_EQ(ResolveSprite("HallLevel_DH:missing"), nullptr);

    // And clip fields and audio sources their clips, once per key.
    AudioClipPtr clip = AudioSystem::Get().Clips().Find("click");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), 0.75f);
    EXPECT_EQ(AudioSystem::Get().Clips().Find("click"), clip);
    EXPECT_EQ(AudioSystem::Get().Clips().Find("icon_gold"), nullptr);  // not a sound
    EXPECT_EQ(AudioSystem::Get().Clips().Find("no_such_clip"), nullptr);
}

TEST_F(ContentLoadTest, CatalogIsReadThroughItsSnapshotInTheCache) {
    // The snapshot is what a start reads when it was taken of this very
    // text: one holding an entry the text lacks shows that it was used.
    Catalog marked = catalog_;
    // Copies a real entry, so only its key and path are made up. No file exists at that path,
    // which does no harm because the test looks the entry up and never loads it.
    CatalogEntry extra = *catalog_.Find("DataConfig");
    extra.key = "FromSnapshot";
    extra.path = "data/FromSnapshot.json";
    marked.Add(extra);
    // The hash is that of the unmarked catalog.json, so the snapshot counts as current although it
    // holds one entry more than the text.
    qvtest::WriteFile(Snapshot(), marked.Snapshot(TextHash(), {}));
    ASSERT_TRUE(Ready());
    EXPECT_NE(Content().ActiveCatalog()->Find("FromSnapshot"), nullptr);
    EXPECT_FALSE(log_.Contains("snapshot"));
}

TEST_F(ContentLoadTest, CatalogSnapshotOfAnotherTextIsReplacedWithoutAWord) {
    // Sixty-four characters is the length of a SHA-256 digest in hex, so the snapshot is well
    // formed and merely belongs to another text. That is an ordinary stale cache, hence no log
    // line.
    ExpectSnapshotReplaced(catalog_.Snapshot(std::string(64, 'a'), {}));
    EXPECT_FALSE(log_.Contains("snapshot"));
}

TEST_F(ContentLoadTest, DamagedCatalogSnapshotIsNamedAndReplaced) {
    std::string damaged = catalog_.Snapshot(TextHash(), {});
    // Flips a single bit near the end and keeps the length. The snapshot was taken with the right
    // text hash, so it has to be rejected as damaged, not as stale.
    damaged[damaged.size() - 3] ^= 0x20;
    ExpectSnapshotReplaced(damaged);
    EXPECT_TRUE(log_.Contains("is damaged; the catalog is read again"));
}

TEST_F(ContentLoadTest, FailedLoadsReportTheKey) {
    ASSERT_TRUE(Ready());
    // Done after Ready(), so the loaded catalog still lists the key and the load fails at the
    // file, not at the lookup.
    std::filesystem::remove(root_ / "text/credits.txt");
    // Four bytes now stand where the catalog recorded 12044: a 44-byte header plus 6000 samples of
    // two bytes.
    Put("audio/click.wav", "RIFF");  // same key, wrong size for the catalog
    struct Case {
        const char* key;
        const char* fragment;
    };
    const Case cases[] = {
        {"NoSuchKey", "no such key"},
        {"Broken", "bad JSON"},
        {"credits", "missing from the content folder"},
        {"click", "the catalog is out of date"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message left by an earlier key cannot satisfy the checks
        // below.
        log_.Clear();
        auto h = LoadAndWait(c.key);
        EXPECT_EQ(h->GetStatus(), ContentOperation::Status::Failed) << c.key;
        EXPECT_EQ(h->Result(), nullptr);
        EXPECT_TRUE(log_.Contains(std::string("content \"") + c.key + "\" failed to load"))
            << c.key;
        EXPECT_TRUE(log_.Contains(c.fragment)) << c.key;
    }
}

// A missing catalog (null) or one that is not a catalog: initialisation
// fails with a log line and every key is unknown.
class ContentInitTest : public ContentLoadTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(ContentInitTest, UnusableCatalogFailsInitialisation) {
    if (GetParam())
        Put("catalog.json", GetParam());
    else
        std::filesystem::remove(root_ / "catalog.json");
    // Calls Initialise directly instead of Ready(), which returns false both for a timeout and for
    // a failure. Here the operation must finish and must fail.
    auto h = Content().Initialise();
    ASSERT_TRUE(StepUntilDone(*h));
    EXPECT_FALSE(h->Succeeded());
    EXPECT_TRUE(log_.Contains("content system:"));
    auto load = Content().LoadAsync("Plain");
    // A load after failed initialisation must complete with an error, not wait forever. The file
    // for "Plain" is present, so the failure comes from the catalog.
    ASSERT_TRUE(StepUntilDone(*load));
    EXPECT_FALSE(load->Succeeded());
}

INSTANTIATE_TEST_SUITE_P(Catalogs, ContentInitTest,
                         ::testing::Values(nullptr, "{\"format\":1}", "not json"));

TEST_F(ContentLoadTest, CompletionArrivesOnALaterFrameOnTheMainThread) {
    std::vector<std::string> calls;
    // Started before initialisation: it waits for it.
    auto h = Content().LoadAsync("Plain");
    // Callbacks run in the order they were added, on the thread that steps the frames, even though
    // the load may be served by a worker.
    h->OnCompleted([&](LoadHandle& done) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread_);
        EXPECT_TRUE(done.Succeeded());
        calls.push_back("first");
    });
    h->OnCompleted([&](LoadHandle&) { calls.push_back("second"); });
    EXPECT_FALSE(h->IsDone());
    EXPECT_EQ(h->GetStatus(), ContentOperation::Status::None);
    ASSERT_TRUE(StepUntilDone(*h));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // Added after completion: runs on the next frame, not inside the call.
    h->OnCompleted([&](LoadHandle&) { calls.push_back("late"); });
    EXPECT_EQ(calls.size(), 2u);
    StepFrames(1);
    EXPECT_EQ(calls.back(), "late");

    // A failure known at once is still reported on a later frame.
    bool failed = false;
    auto missing = Content().LoadAsync("NoSuchKey");
    missing->OnCompleted([&](LoadHandle& m) { failed = !m.Succeeded(); });
    EXPECT_FALSE(missing->IsDone());
    StepFrames(1);
    EXPECT_TRUE(failed);
}

TEST_F(ContentLoadTest, LoadsOfOneKeyShareTheAssetWhileItIsHeld) {
    ASSERT_TRUE(Ready());
    auto first = Content().LoadAsync("Plain");
    auto second = Content().LoadAsync("Plain");  // joins the read in flight
    // Each request gets its own handle, so one caller can release without ending the other's; what
    // they share is the asset.
    EXPECT_NE(first, second);
    ASSERT_TRUE(StepUntilDone(*first));
    ASSERT_TRUE(StepUntilDone(*second));
    EXPECT_EQ(first->Result(), second->Result());

    // While it is alive, no file is read again.
    std::filesystem::remove(root_ / "data/Plain.json");
    auto third = LoadAndWait("Plain");
    EXPECT_TRUE(third->Succeeded());
    EXPECT_EQ(third->Result(), first->Result());

    // Released everywhere, the asset is gone and the next load reads the file.
    std::weak_ptr<Asset> asset = first->Result();
    // The weak pointer does not keep the asset alive, so once the three handles let go it must
    // expire. The local handles still exist afterwards, but are invalid and hold no result.
    for (auto& h : {first, second, third}) ContentSystem::Release(h);
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(first->Result(), nullptr);
    EXPECT_TRUE(asset.expired());
    // The file was removed above, so this failure shows that the load went back to disk and found
    // no cached asset.
    EXPECT_FALSE(LoadAndWait("Plain")->Succeeded());
}

TEST_F(ContentLoadTest, ReleasedHandleCallsNothingBack) {
    ASSERT_TRUE(Ready());
    int calls = 0;
    auto h = Content().LoadAsync("Plain");
    h->OnCompleted([&](LoadHandle&) { ++calls; });
    h->Release();
    StepFrames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h->Result(), nullptr);
    // Release also covers callbacks added afterwards: they are dropped, not queued for the next
    // frame.
    h->OnCompleted([&](LoadHandle&) { ++calls; });
    StepFrames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(ContentLoadTest, BlockingLoadIsDoneOnReturnAndCallsBackLater) {
    // Even as the first call, before initialisation.
    auto h = Content().Load("DataConfig");
    ASSERT_TRUE(h->IsDone());
    EXPECT_TRUE(h->Is<JsonAsset>());
    bool called = false;
    h->OnCompleted([&](LoadHandle&) { called = true; });
    EXPECT_FALSE(called);
    StepFrames(1);
    EXPECT_TRUE(called);

    auto async = Content().LoadAsync("credits");
    // Finishes the load on the spot without stepping frames. The worker may still deliver its own
    // result later, which must not disturb the asset already in place.
    EXPECT_TRUE(async->WaitForCompletion());
    EXPECT_EQ(async->As<TextAsset>()->Text(), "谢谢");
    StepFrames(3);  // the worker's late result changes nothing
    EXPECT_EQ(async->As<TextAsset>()->Text(), "谢谢");
    EXPECT_FALSE(Content().Load("NoSuchKey")->Succeeded());
}

TEST_F(ContentLoadTest, LoadsAwaitInRoutines) {
    ASSERT_TRUE(Ready());
    Node* n = Node::Create("Loader");
    auto* b = n->AddComponent<Behaviour>();
    std::string got;
    // The output pointer is a parameter because a coroutine copies its parameters into its frame,
    // while captures stay in the lambda object. With no captures it also cannot call the fixture's
    // Content(), hence the qualified engine::Content().
    auto routine = [](std::string* out) -> Routine {
        auto h = engine::Content().LoadAsync("credits");
        co_await h;
        *out = h->Succeeded() ? h->As<TextAsset>()->Text() : "failed";
    };
    b->StartRoutine(routine(&got));
    for (int i = 0; i < 3000 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        StepFrames(1);
    }
    EXPECT_EQ(got, "谢谢");
}

TEST_F(ContentLoadTest, HeldSceneWaitsForActivationThroughTheSceneManager) {
    ASSERT_TRUE(Ready());
    std::vector<std::string> built;
    // Stands in for the scene file reader: it notes the source name and creates one node from the
    // first object. It indexes that object unchecked, so scenes used here need at least one.
    Content().SetSceneDocumentBuilder([&](const JsonValue& doc, Scene&, std::string_view source) {
        built.push_back(std::string(source));
        const JsonValue& first = doc.Find("objects")->ArrayIf()->at(0);
        Node::Create(*first.Find("name")->StringIf());
        return true;
    });
    // The false holds the scene back from activation and 100 is the priority.
    auto h = Content().LoadSceneAsync("Town", LoadMode::Single, false, 100);
    EXPECT_EQ(h->Priority(), 100);
    float last = 0;
    bool monotonic = true;
    // Steps by hand instead of using StepUntilDone, to sample the progress after each frame and
    // prove that it never goes backwards.
    for (int i = 0; i < 3000 && !h->IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        StepFrames(1);
        monotonic = monotonic && h->Percent() >= last;
        last = h->Percent();
    }
    ASSERT_TRUE(h->Succeeded()) << h->Error();
    EXPECT_TRUE(monotonic);
    EXPECT_FLOAT_EQ(h->Percent(), 1);
    // Ready but held: not built, not active, and it stays so.
    StepFrames(10);
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(Find("TownRoot"), nullptr);
    EXPECT_EQ(h->GetScene(), nullptr);

    bool activated = false;
    auto op = h->Activate();
    ASSERT_NE(op, nullptr);
    op->OnCompleted([&](AsyncOperation& o) { activated = o.Succeeded(); });
    StepFrames(2);
    EXPECT_TRUE(activated);
    ASSERT_NE(h->GetScene(), nullptr);
    EXPECT_EQ(E().Scenes().ActiveScene(), h->GetScene());
    EXPECT_EQ(h->GetScene()->Name(), "Town");
    EXPECT_NE(Find("TownRoot"), nullptr);
    EXPECT_EQ(built, std::vector<std::string>{"Town"});

    // A plain scene manager load of a content key resolves the same way.
    E().Scenes().LoadScene("Hall");
    StepFrames(1);
    EXPECT_NE(Find("HallRoot"), nullptr);
    EXPECT_EQ(Find("TownRoot"), nullptr);
    EXPECT_FALSE(E().Scenes().CanLoad("DataConfig"));  // not a scene

    // Loading "Hall" replaced the scene behind this handle, so the unload operation completes but
    // fails, and the handle still ends up invalid.
    auto unload = Content().UnloadSceneAsync(h);  // Town is already gone
    StepFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(unload->Succeeded());
    EXPECT_FALSE(h->IsValid());
}

TEST_F(ContentLoadTest, SceneLoadWithoutHoldAndUnload) {
    ASSERT_TRUE(Ready());
    Content().SetSceneDocumentBuilder([](const JsonValue&, Scene&, std::string_view) {
        Node::Create("Built");
        return true;
    });
    auto h = Content().LoadSceneAsync("Town", LoadMode::Additive);
    ASSERT_TRUE(StepUntilDone(*h));
    ASSERT_TRUE(h->Succeeded());
    ASSERT_NE(h->GetScene(), nullptr);  // done means active when not held
    EXPECT_NE(Find("Built"), nullptr);
    auto unload = Content().UnloadSceneAsync(h);
    StepFrames(1);
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(Find("Built"), nullptr);

    // A key of the wrong kind is reported through the handle and the log, as with other failed
    // loads.
    auto wrong = Content().LoadSceneAsync("DataConfig");
    ASSERT_TRUE(StepUntilDone(*wrong));
    EXPECT_FALSE(wrong->Succeeded());
    EXPECT_TRUE(log_.Contains("\"DataConfig\" is not a scene"));
}

// The shipped folder: the "loading" scene through the scene file reader, and
// the window templates loaded by fixed path.
class ShippedContentLoadTest : public qvtest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Set before the first Content() call, which passes root_ on to the system. Tests on this
        // fixture must not call Put, as it would write into the repository's own content.
        root_ = qvtest::RepoRoot() / "content";
    }
};

TEST_F(ShippedContentLoadTest, LoadingSceneAndBuiltInTemplates) {
    // Issued without Ready(), so the load itself has to bring about initialisation. No scene
    // builder is set here either.
    auto h = Content().LoadSceneAsync("loading");
    ASSERT_TRUE(StepUntilDone(*h));
    ASSERT_TRUE(h->Succeeded()) << h->Error();
    EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "loading");
    EXPECT_NE(Find("LoadingRoot"), nullptr);

    for (const char* path :
         {"MessageBox/MessageBox", "PrviacyTC/PrviacyTC", "IDFARequireTC/IDFARequireTC"}) {
        auto t = Content().LoadResource(path);
        ASSERT_NE(t, nullptr) << path;
        EXPECT_TRUE(t->Value().Contains("root")) << path;
        EXPECT_EQ(Content().LoadResource(path), t);  // kept for the run
        // Points into the very asset that LoadResource returned, so the template is found without
        // another copy being made.
        EXPECT_EQ(Content().FindTemplate(path), &t->Value());
    }
    // A path that climbs out of its folder is refused, with a different message from that of a
    // path that is merely absent; both give null.
    EXPECT_EQ(Content().LoadResource("../catalog"), nullptr);
    EXPECT_TRUE(log_.Contains("\"../catalog\" refused"));
    EXPECT_EQ(Content().LoadResource("Nope/Nope"), nullptr);
    EXPECT_TRUE(log_.Contains("\"Nope/Nope\" not found"));
}

}  // namespace
