/*
 * Checks how the asset checker formats sizes and how it reports a check and a download through its
 * events. The fixture records outcomes as short words and progress reports with their texts, so a
 * whole run can be read afterwards as ordered lists. A test starts a run, steps frames until the
 * checker is no longer busy and then compares the lists.
 */
#include "foundation/startup/AssetChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentSystem.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

// The unit is chosen before rounding, and it changes at exactly 1024 of the smaller one. 1048575
// bytes are 1023.999 K and print as 1024.00K, while one byte more gives 1.00M. Plain bytes have no
// decimals.
TEST(AssetCheckerSize, GetFileSizeUsesBinaryUnitsWithTwoDecimals) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1024, "1.00K"},
        {1536, "1.50K"},
        {1048575, "1024.00K"},
        {1048576, "1.00M"},
        {5000000, "4.77M"},
        {1073741823, "1024.00M"},
        {1073741824, "1.00G"},
        {1099511627775, "1024.00G"},
        {1099511627776, "1.00T"},
        {3 * 1099511627776, "3.00T"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(AssetChecker::GetFileSize(bytes), text) << bytes;
    EXPECT_EQ(AssetChecker::Percent(0.5f), "50.00 %");
    EXPECT_EQ(AssetChecker::Percent(1), "100.00 %");
}

// A checker on a content folder whose label "Extra" lives on a content
// server only; no server answers unless a test sets one.
class AssetCheckerTest : public startuptest::StartupTest {
protected:
    std::string Labels() const override {
        return R"({"labels": {"Local": ["scenes/", "config/"], "Extra": ["extra/"]},
                   "remote": ["Extra"]})";
    }
    // 1534 spaces and the two braces make 1536 bytes, which is the 1.50K expected below, and the
    // file is still valid JSON.
    void BeforeCatalog() override { Put("extra/Big.json", std::string(1536 - 2, ' ') + "{}"); }
    // The catalog has been built by now and lists the file, so deleting it leaves content that is
    // known but has to be downloaded.
    void AfterCatalog() override { std::filesystem::remove(root_ / "extra/Big.json"); }

    void SetUp() override {
        StartupTest::SetUp();
        checker_ = engine::Node::Create("Checker")->AddComponent<AssetChecker>();
        checker_->OnAssetProcessUpdate.Add([this](float p, std::string info) {
            reports_.push_back({p, std::move(info)});
        });
        checker_->OnAssetCheckStart.Add([this] { events_.push_back("start"); });
        checker_->OnAssetCheckReStart.Add([this] { events_.push_back("checkFailed"); });
        // Of the events in this list only this one carries a text; joining the size to the word
        // lets one comparison check both.
        checker_->OnAssetCheckCompleted.Add(
            [this](std::string s) { events_.push_back("ask " + s); });
        checker_->OnAssetDownLoadReStart.Add([this] { events_.push_back("downloadFailed"); });
        checker_->OnAssetDownLoadCompleted.Add([this] { events_.push_back("current"); });
    }
    bool Settled() {
        return StepUntil([this] { return !checker_->IsBusy(); });
    }

    struct Report {
        float process;
        std::string info;
    };
    AssetChecker* checker_ = nullptr;
    std::vector<Report> reports_;
    std::vector<std::string> events_;
};

TEST_F(AssetCheckerTest, NothingToDownloadIsCurrentAtOnce) {
    checker_->OnStartCheck();
    ASSERT_TRUE(Settled());
    // With nothing to fetch the player is not asked: the run goes from start straight to current,
    // and the progress jumps from 0 to 1 in two reports.
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "current"}));
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[0].info, "资源准备中...");
    EXPECT_EQ(reports_[0].process, 0);
    EXPECT_EQ(reports_[1].info, "资源准备完毕！");
    EXPECT_EQ(reports_[1].process, 1);
    EXPECT_TRUE(log_.Contains("Not Need Update Catalog."));
    EXPECT_TRUE(log_.Contains("Not Assets Need Update."));
}

TEST_F(AssetCheckerTest, ContentToDownloadIsOfferedWithItsSizeAndAFailedDownloadIsReported) {
    checker_->SetAssetCheckLabel("Extra");
    checker_->OnStartCheck();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "ask 1.50K"}));
    EXPECT_TRUE(log_.Contains("Have Assets Need Update. TotalSize-->1.50K"));

    // The reports of the check are dropped, so the last one read below can come only from the
    // download.
    reports_.clear();
    checker_->OnStartDownLoad();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events_.back(), "downloadFailed");
    EXPECT_TRUE(log_.Contains("Update Asset Failure!!!!"));
    ASSERT_FALSE(reports_.empty());
    EXPECT_EQ(reports_.back().info, "资源下载错误，请重试。");
    EXPECT_EQ(reports_.back().process, 0);

    // A retry runs the download again.
    checker_->OnStartDownLoad();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "downloadFailed"), 2);
}

TEST_F(AssetCheckerTest, AFailedCatalogCheckIsReported) {
    // Nothing listens on this loopback port.
    ASSERT_TRUE(engine::Content().SetRemoteBase("http://127.0.0.1:9/cdn"));
    // With a remote base set, the catalog check has to reach it, and the run ends there instead of
    // going on to the size.
    checker_->OnStartCheck();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "checkFailed"}));
    EXPECT_TRUE(log_.Contains("Check CataLog Failure."));
}

TEST_F(AssetCheckerTest, AFailedSizeQueryIsReportedNotLeftHanging) {
    // The catalog does not know this label, so the size query fails. It raises the same event as a
    // failed catalog check, and only the log line tells the two apart.
    checker_->SetAssetCheckLabel("NoSuchLabel");
    checker_->OnStartCheck();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "checkFailed"}));
    EXPECT_TRUE(log_.Contains("Get Download Size Failure."));
}

TEST_F(AssetCheckerTest, ASecondStartWhileOneRunsIsIgnored) {
    checker_->OnStartCheck();
    // Both extra calls come before any frame is stepped, while the first run is still busy. One
    // start and one current in the list show that they were dropped and not queued.
    checker_->OnStartCheck();
    checker_->OnStartDownLoad();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events_, (std::vector<std::string>{"start", "current"}));
}

}  // namespace
