/*
 * Runs the start-up content check from an empty game root to the hall and answers the message
 * boxes that come up on the way. Flags set in the fixture's constructor shape the content before
 * the catalog is built: one makes a file downloadable, the other spoils the configuration. Start
 * then builds the nodes, and Box steps frames until a box appears or the hall opens. The tests
 * check the wording of each box, that a retry makes exactly one more attempt, that refusing quits,
 * and that the hall opens only with its configuration loaded.
 */
#include "platform/AssetCheckerMediation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/CFGMananger.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "foundation/startup/AssetChecker.h"
#include "platform/GameConfig.h"
#include "platform/MessageBox.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

// The content check as the start screen wires it: a game root with
// GameConfig, and the checker with its mediator. Content under "extra/"
// belongs to "Local" but lives on a content server only when a test says so.
class AssetCheckerMediationTest : public startuptest::StartupTest {
protected:
    // The extra folder carries both labels, and "Extra" is marked as remote. So "Local" content
    // includes a file that has to be fetched.
    std::string Labels() const override {
        if (!remoteExtra_) return StartupTest::Labels();
        return R"({"labels": {"Local": ["scenes/", "config/", "extra/"], "Extra": ["extra/"]},
                   "remote": ["Extra"]})";
    }
    void BeforeCatalog() override {
        // 1534 spaces and "{}" make 1536 bytes, which the box shows as 1.50K (1536 / 1024). The
        // padding keeps the file valid JSON.
        if (remoteExtra_) Put("extra/Big.json", std::string(1536 - 2, ' ') + "{}");
        // Readable JSON, but a list, so the configuration fails to load while the texts still do.
        if (brokenConfig_) Put("config/DataConfig.json", "[1, 2]");
    }
    void AfterCatalog() override {
        // The catalog already lists the file with its size. Taking the file away afterwards is
        // what makes it content to download.
        if (remoteExtra_) std::filesystem::remove(root_ / "extra/Big.json");
    }

    // The managers go on the root first, then the checker and its mediator together on a second
    // node. The start-up flows are declared over only after a frame has run with all of them
    // present.
    void Start() {
        engine::Node* root = engine::Node::Create("GameConfig");
        for (int i = 0; i < 3; ++i) root->AddComponent<engine::AudioSource>();
        root->AddComponent<GameConfig>();
        root->AddComponent<DataManager>();
        root->AddComponent<CFGMananger>();
        engine::Node* n = engine::Node::Create("AssetCheckerMediation");
        checker_ = n->AddComponent<AssetChecker>();
        n->AddComponent<AssetCheckerMediation>();
        StepFrames(1);
        // The start-up flows have ended.
        GameConfig::Instance()->OnSDKFlowEnd();
    }

    // The box on screen once the checker has settled; null when none.
    std::shared_ptr<MessageBox> Box() {
        StepUntil([this] { return !MessageBox::Showed().empty() || ActiveScene() == "HallRoom"; });
        return MessageBox::Showed().empty() ? nullptr : MessageBox::Showed().back();
    }
    static std::string Text(const std::shared_ptr<MessageBox>& box, const char* path) {
        auto* t = box->GetComponent<engine::Text>(path);
        // The marker keeps a missing text part apart from one that is present but empty.
        return t ? t->GetText() : "<none>";
    }
    static void ExpectBox(const std::shared_ptr<MessageBox>& box, const std::string& content,
                          const std::string& ok, const std::string& no) {
        ASSERT_TRUE(box);
        EXPECT_EQ(Text(box, MessageBox::kContentPath), content);
        EXPECT_EQ(Text(box, MessageBox::kOkTextPath), ok);
        EXPECT_EQ(Text(box, MessageBox::kNoTextPath), no);
    }

    bool remoteExtra_ = false;
    bool brokenConfig_ = false;
    AssetChecker* checker_ = nullptr;
};

TEST_F(AssetCheckerMediationTest, NothingToDownloadGoesStraightToTheHallWithTheConfiguration) {
    Start();
    ASSERT_TRUE(StepUntilScene("HallRoom"));
    EXPECT_TRUE(MessageBox::Showed().empty());
    ASSERT_TRUE(CFGMananger::Instance());
    EXPECT_TRUE(CFGMananger::Instance()->LocalizationData());
    EXPECT_TRUE(CFGMananger::Instance()->CFG());
    EXPECT_EQ(CFGMananger::Instance()->GetDynamicText(10003).text, "tip3");
    EXPECT_TRUE(log_.Contains("检测更新 没有更新 进入场景！"));
}

class AssetCheckerMediationDownloadTest : public AssetCheckerMediationTest {
protected:
    // gtest constructs the fixture before SetUp and the test body, so the flag is already set when
    // the content is written.
    AssetCheckerMediationDownloadTest() { remoteExtra_ = true; }
};

TEST_F(AssetCheckerMediationDownloadTest,
       ContentToDownloadIsAskedForAndAFailedDownloadOffersRetry) {
    Start();
    auto ask = Box();
    ExpectBox(ask, "检测到内容更新,共1.50K。是否更新？", "确定", "取消");
    ask->OnClickOk();

    // No content server answers: the download fails and the player chooses.
    auto retry = Box();
    ExpectBox(retry, "资源下载失败，请检查网络后重试。", "重试", "退出");
    EXPECT_EQ(ActiveScene(), "");
    retry->OnClickOk();
    auto again = Box();
    ASSERT_TRUE(again);
    // One failure for the first download and one for the retry: each press of the button starts a
    // single new attempt.
    EXPECT_EQ(log_.Count("Update Asset Failure!!!!"), 2u);
    EXPECT_FALSE(E().QuitRequested());
    again->OnClickNo();
    EXPECT_TRUE(E().QuitRequested());
    EXPECT_NE(ActiveScene(), "HallRoom");
}

TEST_F(AssetCheckerMediationDownloadTest, DecliningTheDownloadQuits) {
    Start();
    auto ask = Box();
    ASSERT_TRUE(ask);
    ask->OnClickNo();
    EXPECT_TRUE(E().QuitRequested());
}

TEST_F(AssetCheckerMediationTest, AFailedCatalogCheckOffersRetryInsteadOfLooping) {
    // Nothing is expected to answer at this address, so the catalog check fails before any
    // download is offered.
    ASSERT_TRUE(engine::Content().SetRemoteBase("http://127.0.0.1:9/cdn"));
    Start();
    auto box = Box();
    ExpectBox(box, "资源检测失败，请检查网络后重试。", "重试", "退出");
    // Thirty idle frames would let a check that restarts by itself log again; the count must stay
    // at 1 until the player presses retry.
    StepFrames(30);
    EXPECT_EQ(log_.Count("Check CataLog Failure."), 1u);
    box->OnClickOk();
    ASSERT_TRUE(Box());
    EXPECT_EQ(log_.Count("Check CataLog Failure."), 2u);
}

class AssetCheckerMediationBrokenConfigTest : public AssetCheckerMediationTest {
protected:
    AssetCheckerMediationBrokenConfigTest() { brokenConfig_ = true; }
};

TEST_F(AssetCheckerMediationBrokenConfigTest,
       AConfigurationThatDoesNotLoadKeepsThePlayerOutOfTheHall) {
    Start();
    auto box = Box();
    ExpectBox(box, "游戏配置加载失败，请重试。", "重试", "退出");
    // The texts did load. One missing part is enough to keep the hall shut.
    EXPECT_TRUE(CFGMananger::Instance()->LocalizationData());
    EXPECT_FALSE(CFGMananger::Instance()->CFG());
    box->OnClickOk();
    ASSERT_TRUE(Box());
    EXPECT_NE(ActiveScene(), "HallRoom");
    // The retry reads the configuration again instead of keeping the first failure, hence the
    // second line.
    EXPECT_EQ(log_.Count("数据加载失败: DataConfig"), 2u);
}

}  // namespace
