// A tile's content check before it opens its city: straight in when the
// city's content is there, else a download with the overlay and no opening
// after it; the failures' tips; the plain question the boards ask; and the
// same on the engine's content system with a small catalog.
#include "hall/map/LevleAssetDownLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/hall/CityTileRig.h"

namespace {

using citytile::FakeOp;

class LevleAssetDownLoaderTest : public citytile::CityTileTest {
protected:
    void SetUp() override {
        CityTileTest::SetUp();
        LevleAssetDownLoader::content.getDownloadSize = [this](const std::string& key) {
            keys_.push_back(key);
            query_ = std::make_shared<FakeOp>();
            return query_;
        };
        LevleAssetDownLoader::content.downloadSize = [](const engine::ContentOperation& op) {
            return static_cast<const FakeOp&>(op).size;
        };
        LevleAssetDownLoader::content.downloadDependencies = [this](const std::string& key) {
            downloads_.push_back(key);
            download_ = std::make_shared<FakeOp>();
            return download_;
        };
        BuildMap();
        tile_ = Tile(1);
        loader_ = tile_->_DownLoader.Get();
        ASSERT_TRUE(loader_);
    }
    void Answer(bool ok, int64_t size) {
        query_->size = size;
        query_->Complete(ok);
        StepFrames(1);
    }
    void Tap() {
        tile_->_clickButton->Clicked().Invoke();
        StepFrames(1);
    }
    bool Opened() {
        HallWindowBase* w = factory_->_levelChooseWindow.Get();
        return w && w->IsShown();
    }
    bool Overlay() { return loader_->_downLoadSliderObj->ActiveSelf(); }
    float Fill() { return loader_->_downLoadSlider->FillAmount(); }

    LevleModuelService* tile_ = nullptr;
    LevleAssetDownLoader* loader_ = nullptr;
    std::shared_ptr<FakeOp> query_, download_;
    std::vector<std::string> keys_, downloads_;
};

TEST_F(LevleAssetDownLoaderTest, ADownloadedCityOpensAtOnceWithoutTheOverlay) {
    Tap();
    EXPECT_EQ(keys_, (std::vector<std::string>{"SY"}));
    EXPECT_FALSE(Opened()) << "not before the answer";
    Answer(true, 0);
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Choose()->nowShowLevelID, 1);
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(downloads_.empty());
    EXPECT_TRUE(log_.Contains("不需要下载"));
    EXPECT_FALSE(query_->IsValid()) << "the query is released";
}

TEST_F(LevleAssetDownLoaderTest, AMissingCityDownloadsWithAShrinkingFillAndDoesNotOpenAfter) {
    Tap();
    Answer(true, 5 * 1024 * 1024);
    EXPECT_TRUE(log_.Contains("需要下载5.00M"));
    ASSERT_EQ(downloads_, (std::vector<std::string>{"SY"}));
    EXPECT_TRUE(Overlay());
    for (float p : {0.25f, 0.5f, 0.9f}) {
        download_->SetPercent(p);
        StepFrames(1);
        EXPECT_NEAR(Fill(), 1 - p, 1e-5);
    }
    // Taps meanwhile start nothing; the overlay's button says it is downloading.
    Tap();
    EXPECT_EQ(keys_.size(), 1u);
    loader_->_downLoadButton->Clicked().Invoke();
    EXPECT_EQ(Toast(), "T20033");

    download_->SetPercent(1);
    download_->Complete(true);
    StepFrames(3);
    EXPECT_FALSE(Overlay());
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(Opened()) << "the player taps again";
    EXPECT_FALSE(download_->IsValid());

    Tap();
    Answer(true, 0);
    EXPECT_TRUE(Opened());
}

TEST_F(LevleAssetDownLoaderTest, FailuresShowTheirTipAndTheNextTapStartsOver) {
    // The size query fails: nothing opens, nothing downloads.
    Tap();
    Answer(false, 0);
    EXPECT_EQ(Toast(), "T20034");
    EXPECT_FALSE(Opened());
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(downloads_.empty());

    // The download fails: its tip, and the overlay goes.
    Tap();
    Answer(true, 2048);
    ASSERT_TRUE(Overlay());
    download_->Complete(false, "refused");
    StepFrames(3);
    EXPECT_EQ(Toast(), "T20032");
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(Opened());

    Tap();
    EXPECT_EQ(keys_.size(), 3u);
}

TEST_F(LevleAssetDownLoaderTest, TheBoardsQuestionRunsOneActionOnlyWhenTheQueryAnswers) {
    struct Case {
        bool ok;
        int64_t size;
        int notDownloaded, needsDownload;
    };
    const Case cases[] = {{true, 0, 1, 0}, {true, 4096, 0, 1}, {false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        int notDownloaded = 0, needsDownload = 0;
        loader_->CheckModuleState([&] { ++notDownloaded; }, [&] { ++needsDownload; });
        Answer(c.ok, c.size);
        EXPECT_EQ(notDownloaded, c.notDownloaded);
        EXPECT_EQ(needsDownload, c.needsDownload);
        EXPECT_FALSE(Overlay());
    }
    EXPECT_TRUE(log_.Contains("要下载"));
    EXPECT_TRUE(downloads_.empty());
}

// The engine's own content system: DH ships with the game, SY is a remote
// group and no content server is set, so its download fails.
class CityContentTest : public citytile::CityTileTest {
protected:
    void WriteWindows() override {
        CityTileTest::WriteWindows();
        Put("scenes/DH.json", R"({"objects":[]})");
        Put("scenes/SY.json", R"({"objects":[]})");
        Put("labels.json", R"({"labels":{"DH":["scenes/DH.json"],"SY":["scenes/SY.json"]},
                              "remote":["SY"]})");
    }
    void TapAndWait(int city) {
        Tile(city)->_clickButton->Clicked().Invoke();
        for (int i = 0; i < 300 && Tile(city)->_DownLoader->IsBusy(); ++i) StepFrames(1);
    }
};

TEST_F(CityContentTest, ShippedCitiesOpenAndARemoteOneWithoutAServerFailsItsDownload) {
    BuildMap();
    TapAndWait(0);
    EXPECT_TRUE(Choose()->IsShown());
    EXPECT_EQ(Choose()->nowShowLevelID, 0);
    Choose()->CloseWindow();

    TapAndWait(1);
    EXPECT_TRUE(log_.Contains("需要下载"));
    EXPECT_EQ(Toast(), "T20032");
    EXPECT_FALSE(Tile(1)->_DownLoader->_downLoadSliderObj->ActiveSelf());
    EXPECT_FALSE(Choose()->IsShown());

    // A city the catalog does not know: the size query fails.
    TapAndWait(3);
    EXPECT_EQ(Toast(), "T20034");
}

}  // namespace
