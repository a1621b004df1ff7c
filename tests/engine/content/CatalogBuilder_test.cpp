/*
 * Checks that CatalogBuilder turns a folder of content files into a catalog, stores it beside
 * them, and refuses folders with authoring mistakes. The fixture fills a temporary folder; Build
 * reads it and returns a catalog or errors, with warnings beside them, and Write puts catalog.json
 * and catalog.hash into that same folder. Since the output lands among the input, one test builds
 * again after writing and expects the same text. The last test builds from the repository's own
 * content folder and compares the result with the catalog stored there.
 */
#include "engine/content/CatalogBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/content/ContentHash.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::CatalogBuilder;
using qvtest::WriteFile;

class CatalogBuilderTest : public ::testing::Test {
protected:
    void Put(const std::string& rel, const std::string& bytes) { WriteFile(root_ / rel, bytes); }
    // Fifteen files, of which ten become entries. The others are labels.json, which steers the
    // build, and four that are left out for different reasons: a built-in resource, an author's
    // note, an unknown extension and a leading dot.
    void PutSample() {
        Put("data/DataConfig.json", R"({"rows":[]})");
        Put("data/LocalLizationData.json", "{}");
        Put("scenes/loading.json", R"({"objects":[]})");
        Put("scenes/SY.json", R"({"objects":[]})");
        Put("templates/Bubble.json", R"({"root":{}})");
        Put("atlases/HallLevel_SY.json", R"({"texture":"HallLevel_SY_tex.png","sprites":[]})");
        Put("atlases/HallLevel_SY_tex.png", qvtest::Png(64, 32));
        Put("audio/click.wav", qvtest::Wav(0.5));
        Put("audio/bgm_hall.ogg", qvtest::OggVorbis(44100 * 3));
        Put("text/credits.txt", "Thanks");
        Put("resources/MessageBox/MessageBox.json", R"({"root":{}})");
        Put("notes.md", "for authors");  // skipped without a word
        Put("blob.xyz", "not content");
        Put(".hidden.json", "{}");
        // The items of "Local" show three ways to name content: a folder prefix ending in a slash,
        // a path and a key. "remote" lists labels, not keys, although "SY" is also the key of a
        // scene here.
        Put("labels.json", R"({"labels": {"Local": ["data/", "scenes/loading.json", "click"],
                                          "SY": ["scenes/SY.json", "HallLevel_SY"]},
                               "remote": ["SY"]})");
    }
    qvtest::TempFolder root_{"catalog"};
};

TEST_F(CatalogBuilderTest, EntriesTypesLabelsAndDependenciesComeFromTheFolder) {
    PutSample();
    engine::CatalogBuildResult r = CatalogBuilder::Build(root_);
    ASSERT_TRUE(r.catalog) << (r.errors.empty() ? "" : r.errors[0]);
    const engine::Catalog& c = *r.catalog;

    struct Expect {
        const char* key;
        const char* path;
        const char* type;
        bool remote;
    };
    // HallLevel_SY_tex is in no label, yet it is expected to be remote: HallLevel_SY names it as
    // its texture and is itself in the remote label "SY", so a dependency follows the entry that
    // needs it.
    const Expect expected[] = {
        {"DataConfig", "data/DataConfig.json", "data", false},
        {"LocalLizationData", "data/LocalLizationData.json", "data", false},
        {"loading", "scenes/loading.json", "scene", false},
        {"SY", "scenes/SY.json", "scene", true},
        {"Bubble", "templates/Bubble.json", "template", false},
        {"HallLevel_SY", "atlases/HallLevel_SY.json", "atlas", true},
        {"HallLevel_SY_tex", "atlases/HallLevel_SY_tex.png", "sprite", true},
        {"click", "audio/click.wav", "audio", false},
        {"bgm_hall", "audio/bgm_hall.ogg", "audio", false},
        {"credits", "text/credits.txt", "text", false},
    };
    EXPECT_EQ(c.Entries().size(), std::size(expected));
    for (const Expect& x : expected) {
        const engine::CatalogEntry* e = c.Find(x.key);
        ASSERT_NE(e, nullptr) << x.key;
        EXPECT_EQ(e->path, x.path);
        EXPECT_EQ(e->type, x.type) << x.key;
        EXPECT_EQ(e->remote, x.remote) << x.key;
        std::string bytes = qvtest::ReadFile(root_ / x.path);
        EXPECT_EQ(e->size, static_cast<int64_t>(bytes.size()));
        EXPECT_EQ(e->hash, engine::Sha256Hex(bytes));
    }
    EXPECT_EQ(c.Find("HallLevel_SY")->deps, std::vector<std::string>{"HallLevel_SY_tex"});
    // 3 * 44100 samples at 44100 per second give exactly 3.0, so no tolerance is needed.
    EXPECT_EQ(c.Find("bgm_hall")->length, 3.0);
    // Labels hold keys in byte order, whatever order labels.json used: capitals sort before small
    // letters, so "click" and "loading" come last.
    EXPECT_EQ(c.Labels().at("Local"),
              (std::vector<std::string>{"DataConfig", "LocalLizationData", "click", "loading"}));
    EXPECT_EQ(c.Labels().at("SY"), (std::vector<std::string>{"HallLevel_SY", "SY"}));
    // The unknown extension is reported; notes, hidden files and built-in resources are not
    // content.
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("blob.xyz"), std::string::npos);
}

TEST_F(CatalogBuilderTest, OutputIsDeterministicAndWrittenOnlyWhenItChanges) {
    PutSample();
    auto first = CatalogBuilder::Build(root_);
    ASSERT_TRUE(first.catalog);
    bool changed = false;
    std::string why;
    ASSERT_TRUE(CatalogBuilder::Write(root_, *first.catalog, changed, why)) << why;
    EXPECT_TRUE(changed);
    const std::string text = qvtest::ReadFile(root_ / "catalog.json");
    EXPECT_EQ(qvtest::ReadFile(root_ / "catalog.hash"), first.catalog->Version() + "\n");
    auto mtime = std::filesystem::last_write_time(root_ / "catalog.json");

    // Its own output is not content: a rebuild finds the same catalog.
    auto second = CatalogBuilder::Build(root_);
    ASSERT_TRUE(second.catalog);
    EXPECT_EQ(second.catalog->ToText(), text);
    // `changed` is still true from the first Write, so the check below also proves that Write
    // clears it.
    ASSERT_TRUE(CatalogBuilder::Write(root_, *second.catalog, changed, why));
    EXPECT_FALSE(changed);
    EXPECT_EQ(std::filesystem::last_write_time(root_ / "catalog.json"), mtime);

    // One more character alters this entry's size and hash, and through them the version of the
    // whole catalog.
    Put("data/DataConfig.json", R"({"rows":[1]})");
    auto third = CatalogBuilder::Build(root_);
    ASSERT_TRUE(third.catalog);
    EXPECT_NE(third.catalog->Version(), first.catalog->Version());
    ASSERT_TRUE(CatalogBuilder::Write(root_, *third.catalog, changed, why));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(engine::Catalog::Parse(qvtest::ReadFile(root_ / "catalog.json")).catalog);
}

TEST_F(CatalogBuilderTest, AuthoringMistakesAreErrors) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* fragment;
    };
    // The first case clashes because a key is the file name without folder and extension:
    // data/Same.json and text/Same.txt both give "Same".
    const Case cases[] = {
        {"two files, one key",
         {{"data/Same.json", "{}"}, {"text/Same.txt", "x"}},
         "key \"Same\" is used by both"},
        {"atlas without its texture",
         {{"atlases/A.json", R"({"texture":"missing.png","sprites":[]})"}},
         "is not a PNG of the content folder"},
        {"label item matching nothing",
         {{"data/A.json", "{}"}, {"labels.json", R"({"labels":{"Local":["nothere/"]}})"}},
         "matches no content"},
        {"remote label that is no label",
         {{"data/A.json", "{}"}, {"labels.json", R"({"labels":{},"remote":["SY"]})"}},
         "is not a label"},
        {"labels file not JSON", {{"labels.json", "{"}}, "labels.json is not a JSON object"},
    };
    for (const Case& c : cases) {
        // Files of the case before would otherwise still be there and could put their own error
        // first; the fragment is looked for in the first error alone.
        root_.Clear();
        for (const auto& [rel, bytes] : c.files) Put(rel, bytes);
        auto r = CatalogBuilder::Build(root_);
        EXPECT_FALSE(r.catalog) << c.name;
        ASSERT_FALSE(r.errors.empty()) << c.name;
        EXPECT_NE(r.errors[0].find(c.fragment), std::string::npos) << c.name << ": " << r.errors[0];
    }
}

// The build regenerates the shipped catalog; this catches a content change
// that was tested without it.
TEST(ShippedContentTest, CatalogMatchesTheContentFolder) {
    const auto content = qvtest::RepoRoot() / "content";
    // Write is not called: the stored file is compared as it stands, byte for byte.
    auto built = CatalogBuilder::Build(content);
    ASSERT_TRUE(built.catalog) << (built.errors.empty() ? "" : built.errors[0]);
    EXPECT_EQ(qvtest::ReadFile(content / "catalog.json"), built.catalog->ToText())
        << "content/catalog.json is stale: build the qv_content target";
    EXPECT_NE(built.catalog->Find("loading"), nullptr);
    EXPECT_TRUE(built.catalog->HasLabel("Local"));
}

}  // namespace
