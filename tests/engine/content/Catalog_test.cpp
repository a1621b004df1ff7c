/*
 * Checks the catalog as a value: its text form and version, its lookups, its snapshot form, and
 * what Parse refuses. Sample() supplies a small valid catalog, which tests turn into text and
 * parse again, in some cases after editing the text or adding a bad entry. Two levels of failure
 * run through them: a damaged document gives no catalog and an error, while a bad entry, label
 * item or dependency is dropped and named in `problems`. The last test stands apart and feeds
 * small media files to the header readers.
 */
#include "engine/content/Catalog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/content/ContentHash.h"
#include "engine/content/MediaInfo.h"
#include "engine/json/JsonValue.h"
#include "tests/engine/content/ContentTestFiles.h"

namespace {

using engine::Catalog;
using engine::CatalogEntry;

// Size and hash are worked out from `bytes`, so they agree by construction. The default "{}" gives
// size 2, which the test that edits the text searches for.
CatalogEntry Entry(std::string key, std::string path, std::string type = "data",
                   std::string bytes = "{}") {
    CatalogEntry e;
    e.key = std::move(key);
    e.path = std::move(path);
    e.type = std::move(type);
    e.size = static_cast<int64_t>(bytes.size());
    e.hash = engine::Sha256Hex(bytes);
    return e;
}

Catalog Sample() {
    Catalog c;
    c.Add(Entry("DataConfig", "data/DataConfig.json"));
    c.Add(Entry("HallLevel_DH", "atlases/HallLevel_DH.json", "atlas"));
    c.Add(Entry("HallLevel_DH_tex", "atlases/HallLevel_DH_tex.png", "sprite"));
    // The entry is copied out, changed and added again under the same key: Add replaces the entry
    // held there, so the texture can be linked after both exist.
    CatalogEntry atlas = *c.Find("HallLevel_DH");
    atlas.deps = {"HallLevel_DH_tex"};
    c.Add(atlas);
    CatalogEntry clip = Entry("click", "audio/click.ogg", "audio", "ogg");
    clip.length = 0.25;
    clip.remote = true;
    c.Add(clip);
    c.SetLabel("Local", {"DataConfig"});
    c.SetLabel("DH", {"HallLevel_DH", "click"});
    // Sealing comes last, once entries and labels stand, because tests compare this catalog's
    // Version() with that of parsed text.
    c.Seal();
    return c;
}

TEST(CatalogTest, TextRoundTripsWithItsVersion) {
    Catalog c = Sample();
    std::string text = c.ToText();
    auto parsed = Catalog::Parse(text);
    ASSERT_TRUE(parsed.catalog) << parsed.error;
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.catalog->Version(), c.Version());
    EXPECT_EQ(parsed.catalog->ToText(), text);
    const CatalogEntry* clip = parsed.catalog->Find("click");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->remote);
    EXPECT_EQ(clip->length, 0.25);
    EXPECT_EQ(parsed.catalog->FindByPath("data/DataConfig.json")->key, "DataConfig");
    // Whitespace is not part of the content; a changed entry is.
    std::string spaced = text;
    spaced.insert(spaced.find("\"entries\""), "  \n");
    EXPECT_TRUE(Catalog::Parse(spaced).catalog);
    Catalog changed = c;
    // No Seal is needed before ToText: the text carries a version that fits the changed entry, or
    // Parse would refuse it.
    changed.Add(Entry("DataConfig", "data/DataConfig.json", "data", "{\"a\":1}"));
    EXPECT_NE(Catalog::Parse(changed.ToText()).catalog->Version(), c.Version());
}

// The path index views the entries' own texts: it must follow copies,
// moves and replaced entries, never the catalog it was copied from.
TEST(CatalogTest, PathLookupFollowsCopiesMovesAndReplacedEntries) {
    // Held in an optional so that it can be destroyed before the lookups: an index still pointing
    // into its texts would then read freed memory.
    std::optional<Catalog> original = Sample();
    Catalog copied = *original;
    Catalog assigned;
    assigned = *original;
    Catalog moved = std::move(*original);
    original.reset();
    for (const Catalog* c : {&copied, &assigned, &moved}) {
        ASSERT_NE(c->FindByPath("data/DataConfig.json"), nullptr);
        // Pointers are compared, not keys: both lookups must lead to the one entry inside this
        // same catalog.
        EXPECT_EQ(c->FindByPath("data/DataConfig.json"), c->Find("DataConfig"));
        EXPECT_EQ(c->FindByPath("atlases/HallLevel_DH_tex.png")->key, "HallLevel_DH_tex");
    }
    // An entry given a new path: found there only.
    copied.Add(Entry("DataConfig", "data/Other.json"));
    EXPECT_EQ(copied.FindByPath("data/DataConfig.json"), nullptr);
    EXPECT_EQ(copied.FindByPath("data/Other.json")->key, "DataConfig");
    EXPECT_EQ(moved.FindByPath("data/DataConfig.json")->key, "DataConfig");
}

TEST(CatalogTest, VersionCoversTheDocumentHoweverItIsWritten) {
    // The version is checked against the text's content: member order,
    // white space and escapes as a tool may write them do not change it.
    Catalog c = Sample();
    engine::JsonResult<engine::JsonValue> doc = engine::JsonValue::Parse(c.ToText());
    ASSERT_TRUE(doc);
    // Left without its closing brace, so that the version member can be put in front, at the end
    // or in the middle.
    std::string pretty =
        "{\n  \"format\": 1,\n  \"entries\": " + doc.value.Find("entries")->Dump() +
        ",\n  \"labels\": " + doc.value.Find("labels")->Dump() +
        ",\n  \"hashAlgorithm\": \"sha256\"";
    // The expected version is the SHA-256 of the document's dump without the version member, as a
    // text cannot hold its own hash. The members are set in the order `pretty` has them.
    engine::JsonValue reordered = engine::JsonValue::MakeObject();
    reordered.Set("format", 1);
    reordered.Set("entries", *doc.value.Find("entries"));
    reordered.Set("labels", *doc.value.Find("labels"));
    reordered.Set("hashAlgorithm", "sha256");
    const std::string version = engine::Sha256Hex(reordered.Dump());
    for (const std::string& versionFirst :
         {std::string("{\"version\": \"") + version + "\",",
          std::string("{\"vers\\u0069on\":\"") + version + "\","}) {
        std::string text = versionFirst + pretty.substr(1) + "}";
        auto parsed = Catalog::Parse(text);
        ASSERT_TRUE(parsed.catalog) << parsed.error << "\n" << text;
        EXPECT_EQ(parsed.catalog->Version(), version);
    }
    std::string last = pretty + ",\"version\":\"" + version + "\"}";
    EXPECT_TRUE(Catalog::Parse(last).catalog);
    std::string middle = pretty;
    middle.insert(middle.find("\"labels\""), "\"version\" : \"" + version + "\" ,\n  ");
    EXPECT_TRUE(Catalog::Parse(middle + "}").catalog);
    // The path of an entry written with an escape is the same path.
    std::string slash = last;
    // The five characters "data/" become the six of "data\/"; JSON reads both as the same string,
    // so the version still fits.
    slash.replace(slash.find("data/DataConfig"), 5, "data\\/");
    EXPECT_TRUE(Catalog::Parse(slash).catalog);
}

// A snapshot is a second stored form of a parsed catalog, tied to its source text by that text's
// hash. FromSnapshot has three outcomes: a result, nothing because the hash is of another text, or
// nothing with `damaged` set.
TEST(CatalogTest, SnapshotGivesBackWhatTheTextGave) {
    Catalog c = Sample();
    CatalogEntry noHash = Entry("NoHash", "x.json");
    // Too short for a SHA-256, which takes 64 hex digits: Parse drops the entry and reports it,
    // which gives the snapshot a problem to carry.
    noHash.hash = "abc";
    c.Add(noHash);
    const std::string text = c.ToText();
    auto parsed = Catalog::Parse(text);
    ASSERT_TRUE(parsed.catalog);
    ASSERT_EQ(parsed.problems.size(), 1u);
    const std::string hash = engine::Sha256Hex(text);
    const std::string snapshot = parsed.catalog->Snapshot(hash, parsed.problems);

    // Starts as true so that the check for false proves FromSnapshot wrote to it.
    bool damaged = true;
    auto back = Catalog::FromSnapshot(snapshot, hash, damaged);
    ASSERT_TRUE(back && back->catalog);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(back->catalog->ToText(), parsed.catalog->ToText());
    EXPECT_EQ(back->catalog->Version(), parsed.catalog->Version());
    EXPECT_EQ(back->problems, parsed.problems);
    EXPECT_EQ(back->catalog->Find("click")->length, 0.25);
    EXPECT_EQ(back->catalog->FindByPath("data/DataConfig.json")->key, "DataConfig");

    // Of another text: not used, and no damage.
    EXPECT_FALSE(Catalog::FromSnapshot(snapshot, engine::Sha256Hex("{}"), damaged));
    EXPECT_FALSE(damaged);
    // Any changed byte, a short file or another file is damage.
    for (size_t at : {size_t{0}, snapshot.size() / 3, snapshot.size() / 2, snapshot.size() - 1}) {
        std::string bad = snapshot;
        bad[at] ^= 0x01;
        EXPECT_FALSE(Catalog::FromSnapshot(bad, hash, damaged)) << at;
        EXPECT_TRUE(damaged) << at;
    }
    for (const std::string& bad : {snapshot.substr(0, snapshot.size() - 1), std::string("{}")}) {
        EXPECT_FALSE(Catalog::FromSnapshot(bad, hash, damaged));
        EXPECT_TRUE(damaged);
    }
}

TEST(CatalogTest, SealedSnapshotIsStillHeldToWhatParseAllows) {
    // A snapshot whose seal was made anew over a path leaving the content
    // folder is refused like damage: it never lends that path to a load.
    Catalog evil = Sample();
    // Add takes the path as it is; the check comes when a text or snapshot is read. Both calls
    // below get the same hash, so a mismatch of the source text cannot be the cause of the
    // refusal.
    evil.Add(Entry("Evil", "../outside.json"));
    const std::string hash = engine::Sha256Hex("text");
    bool damaged = false;
    EXPECT_FALSE(Catalog::FromSnapshot(evil.Snapshot(hash, {}), hash, damaged));
    EXPECT_TRUE(damaged);
}

TEST(CatalogTest, DamagedOrEditedCatalogIsRefused) {
    std::string text = Sample().ToText();
    std::string edited = text;
    // The size goes from 2 to 3 and the version is left alone, so this is good JSON that no longer
    // fits its version.
    edited.replace(edited.find("\"size\":2"), 8, "\"size\":3");
    std::string noVersion = text;
    noVersion.replace(noVersion.find("\"version\""), 9, "\"versio_\"");
    // In turn: JSON cut in half, content that does not fit the version, no version, a document
    // that is not an object, and a format other than 1.
    for (const std::string& bad : {text.substr(0, text.size() / 2), edited, noVersion,
                                   std::string("[]"), std::string("{\"format\":2}")}) {
        auto parsed = Catalog::Parse(bad);
        EXPECT_FALSE(parsed.catalog);
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CatalogTest, EntriesThatCouldLeaveTheContentFolderAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Paths must be relative, with forward slashes and no empty, "." or ".." part; a drive letter
    // or a line break is refused as well. Letters outside ASCII are fine.
    const Case cases[] = {
        {"data/a.json", true},     {"a.json", true},        {"城市/图.png", true},
        {"../a.json", false},      {"data/../../a", false}, {"/etc/passwd", false},
        {"data//a.json", false},   {"./a.json", false},     {"data/..", false},
        {"C:/a.json", false},      {"data\\..\\a", false},  {"", false},
        {"data/a\nb.json", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Catalog::IsSafePath(c.path), c.safe) << c.path;
        // Through a whole catalog: the entry is dropped and named; the rest stands.
        Catalog cat;
        cat.Add(Entry("Good", "good.json"));
        cat.Add(Entry("Evil", c.path));
        cat.SetLabel("Local", {"Good", "Evil"});
        auto parsed = Catalog::Parse(cat.ToText());
        ASSERT_TRUE(parsed.catalog) << parsed.error;
        EXPECT_EQ(parsed.catalog->Find("Evil") != nullptr, c.safe) << c.path;
        EXPECT_NE(parsed.catalog->Find("Good"), nullptr);
        if (!c.safe) {
            ASSERT_FALSE(parsed.problems.empty()) << c.path;
            EXPECT_NE(parsed.problems[0].find("\"Evil\" refused"), std::string::npos);
            // The label listed two keys; with "Evil" dropped it resolves to "Good" alone instead
            // of keeping a dangling key.
            EXPECT_EQ(parsed.catalog->Resolve("Local")->size(), 1u);
        }
    }
}

TEST(CatalogTest, BadEntriesLabelsAndDependenciesAreDroppedOneByOne) {
    Catalog c = Sample();
    CatalogEntry noHash = Entry("NoHash", "x.json");
    noHash.hash = "abc";
    c.Add(noHash);
    CatalogEntry danglingDep = Entry("Dangling", "y.json");
    danglingDep.deps = {"Missing"};
    c.Add(danglingDep);
    c.SetLabel("Broken", {"DataConfig", "Nobody"});
    auto parsed = Catalog::Parse(c.ToText());
    ASSERT_TRUE(parsed.catalog) << parsed.error;
    EXPECT_EQ(parsed.catalog->Find("NoHash"), nullptr);
    ASSERT_NE(parsed.catalog->Find("Dangling"), nullptr);
    EXPECT_TRUE(parsed.catalog->Find("Dangling")->deps.empty());
    EXPECT_EQ(parsed.catalog->Labels().at("Broken"), std::vector<std::string>{"DataConfig"});
    // One problem for each mistake: the bad hash, the dependency "Missing" and the label item
    // "Nobody". "Dangling" itself stays, without its dependency.
    EXPECT_EQ(parsed.problems.size(), 3u);
}

TEST(CatalogTest, ResolveTakesLabelsOrKeysWithTheirDependencies) {
    Catalog c = Sample();
    // Dereferences the result unchecked, so it is for names that resolve; "Nowhere" is asked for
    // directly below.
    auto keys = [&](const char* name) {
        std::vector<std::string> out;
        auto entries = c.Resolve(name);
        for (auto* e : *entries) out.push_back(e->key);
        return out;
    };
    // The texture is not in the label "DH" but comes in as a dependency of the atlas. Keys come
    // out in byte order, which puts "click" after the capitals.
    EXPECT_EQ(keys("DH"), (std::vector<std::string>{"HallLevel_DH", "HallLevel_DH_tex", "click"}));
    EXPECT_EQ(keys("HallLevel_DH"), (std::vector<std::string>{"HallLevel_DH", "HallLevel_DH_tex"}));
    EXPECT_EQ(keys("Local"), std::vector<std::string>{"DataConfig"});
    EXPECT_FALSE(c.Resolve("Nowhere"));
}

TEST(CatalogTest, MediaHeadersAreReadWithoutDecoding) {
    auto png = engine::ReadPngSize(qvtest::Png(640, 320));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 640);
    EXPECT_EQ(png->height, 320);
    auto wav = engine::ReadWavInfo(qvtest::Wav(1.5, 8000));
    ASSERT_TRUE(wav);
    EXPECT_DOUBLE_EQ(wav->seconds, 1.5);
    EXPECT_EQ(wav->sampleRate, 8000);
    EXPECT_EQ(wav->channels, 1);
    // 88200 samples at 44100 per second give 2 s; having two channels does not halve it.
    auto ogg = engine::ReadOggVorbisInfo(qvtest::OggVorbis(88200, 44100, 2));
    ASSERT_TRUE(ogg);
    EXPECT_DOUBLE_EQ(ogg->seconds, 2.0);
    EXPECT_EQ(ogg->channels, 2);
    // Truncated or foreign bytes give nothing, never a read past the end.
    const std::string png20 = qvtest::Png(4, 4).substr(0, 20);
    for (const std::string& bad : {png20, std::string("RIFF"), qvtest::Wav(1).substr(0, 30),
                                   std::string("OggS"), std::string()}) {
        EXPECT_FALSE(engine::ReadPngSize(bad));
        EXPECT_FALSE(engine::ReadWavInfo(bad));
        EXPECT_FALSE(engine::ReadOggVorbisInfo(bad));
    }
}

}  // namespace
