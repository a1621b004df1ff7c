/*
 * Loads small in-memory scenes and checks the debug meters, a countdown helper and the chat
 * export. The meter tests step a known number of frames and then read the component's fields. The
 * export tests install a factory for a fake spreadsheet writer, let the component write through
 * it, and read the result from a FakeBook that the test shares with the writer. The factory must
 * be installed before the export is called, and TearDown clears it so that the next test starts
 * without one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "foundation/FrameRecordService.h"
#include "foundation/RamFloatString.h"
#include "foundation/RomRecordService.h"
#include "foundation/SpreadsheetWriter.h"
#include "foundation/Test_Time.h"
#include "level/chat/InitChatExcel.h"
#include "tests/data/SaveFolder.h"
#include "tests/level/SceneBehaviourFixture.h"
#include "tests/support/SceneBuilder.h"

namespace {

namespace sb = qvtest::scene;

using scenebehaviourtest::SceneTest;

// ---- meters ----------------------------------------------------------------------

class MetersTest : public SceneTest {};

TEST_F(MetersTest, FrameRateReadsSixtyAtFullSpeedAndZeroWhenPaused) {
    struct Case {
        float timeScale;
        const char* reading;
    };
    // The paused case must produce a reading as well, so the half-second interval cannot depend on
    // scaled time, which stands still at scale 0.
    for (const Case& c : {Case{1, " 当前fps=>60.00"}, Case{0, " 当前fps=>0.00"}}) {
        engine::Time::SetTimeScale(c.timeScale);
        Load(sb::Scene{sb::Obj("Fps").With(sb::Comp("FrameRecordService"))},
             "F" + std::to_string(c.timeScale));
        auto* fps = Get<FrameRecordService>("Fps");
        // 28 frames of 1/60 s make about 0.47 s, just short of the interval; the five frames after
        // them reach 0.55 s and cross it.
        StepFrames(27);  // 28 frames so far
        EXPECT_EQ(fps->strFPSValue, "") << "no reading before 0.5 s";
        StepFrames(5);
        EXPECT_EQ(fps->strFPSValue, c.reading);
        EXPECT_LT(fps->frames, 5) << "counting again from the reading";
    }
    // The time scale is global, so it goes back to normal for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(MetersTest, MemoryTextsRefreshFourTimesASecondFromTheCache) {
    // The cache starts far too narrow on purpose, so the range checks below pass only if loading
    // the meter widens it.
    RamFloatString::Init(-5, 5, 1);
    Load(sb::Scene{sb::Obj("Ram").With(sb::Comp("RomRecordService"))});
    auto* ram = Get<RomRecordService>("Ram");
    EXPECT_LE(RamFloatString::MinValue(), -1000) << "the meter widens a narrow cache";
    EXPECT_GE(RamFloatString::MaxValue(), 16384);
    // The buffer's address serves as its identity: a rebuilt cache would be expected to show up as
    // a different pointer at the end of the test.
    const auto* cache = RamFloatString::positiveBuffer.data();

    std::vector<int> refreshes;
    for (int frame = 1; frame <= 40; ++frame) {
        StepFrames(1);
        // A delta of exactly zero marks the frame on which the meter has just refreshed and
        // restarted its count.
        if (ram->m_deltaTime == 0) refreshes.push_back(frame);
    }
    // 1/60 s frames: the texts change on the frame that passes 0.25 s.
    ASSERT_GE(refreshes.size(), 2u);
    // Fifteen frames only come to 0.25 s without passing it, so the sixteenth triggers the
    // refresh. Comparing two refreshes keeps the frames spent while loading out of the count.
    EXPECT_EQ(refreshes[1] - refreshes[0], 16);
    EXPECT_GT(ram->AllocatedRam(), 0) << "this process's resident memory";
    EXPECT_GE(ram->ReservedRam(), ram->AllocatedRam() * 0.5f);
    EXPECT_FALSE(ram->m_allocatedSystemMemorySizeText.empty());
    EXPECT_NE(ram->m_allocatedSystemMemorySizeText.find('.'), std::string::npos);

    // A second meter keeps a cache that is wide enough.
    Load(sb::Scene{sb::Obj("Ram2").With(sb::Comp("RomRecordService"))}, "T2");
    EXPECT_EQ(RamFloatString::positiveBuffer.data(), cache);
}

TEST_F(MetersTest, TimeKeepingCountsDownThenRunsAndRestarts) {
    Load(sb::Scene{sb::Obj("Clock").With(sb::Comp("Test_Time").Field("timer_CD", 3))});
    auto* t = Get<Test_Time>("Clock");
    EXPECT_EQ(t->timer_CD_Value, 3);
    int runs = 0;
    float timer = 0;
    // The timer is passed by reference: at 0 the action runs and the timer is set back to the full
    // interval of 1, with no frame time taken off in that call.
    t->TimeKeeping(timer, 1, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "a spent timer runs at once";
    EXPECT_EQ(timer, 1);
    StepFrames(1);
    t->TimeKeeping(timer, 1, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    // A running timer loses one frame's time per call, here 1 - 1/60, or about 0.983.
    EXPECT_NEAR(timer, 1 - 1.0f / 60, 1e-6);
    t->TimeKeeping(timer, 1, nullptr);  // no action given
}

// ---- chat export and screenshot --------------------------------------------------

struct FakeBook {
    std::filesystem::path path;
    bool existedAtCreate = false;
    std::vector<std::string> sheets;
    std::map<std::pair<int, int>, std::string> cells;
    bool saved = false;
};

// Records what the export asks for instead of producing a workbook, so the tests can compare cells
// directly.
class FakeWriter : public SpreadsheetWriter {
public:
    // Rows count from 1 in this export, so a failAtRow of -1 matches no row and nothing fails.
    FakeWriter(std::shared_ptr<FakeBook> book, int failAtRow)
        : book_(std::move(book)), failAtRow_(failAtRow) {}
    bool Create(const std::filesystem::path& path) override {
        book_->path = path;
        // Sampled at this moment because the export has to remove an older file before it creates
        // the new one.
        book_->existedAtCreate = std::filesystem::exists(path);
        return true;
    }
    bool AddWorksheet(std::string_view name) override {
        book_->sheets.emplace_back(name);
        return true;
    }
    bool SetCell(int row, int column, std::string_view text) override {
        // A refused cell leaves no entry in the book.
        if (row == failAtRow_) return false;
        book_->cells[{row, column}] = std::string(text);
        return true;
    }
    bool Save() override {
        book_->saved = true;
        return true;
    }

private:
    // Shared with the test, so the book can still be read after the export has destroyed its
    // writer.
    std::shared_ptr<FakeBook> book_;
    int failAtRow_;
};

class ChatExportTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The ids 1 and 2 let Export refer to the two chat elements, and the scene name DH becomes
        // both the sheet name and the workbook's file name.
        Load(
            sb::Scene{sb::Obj("Monk").Id(1).With(sb::Comp("ChatElement").Field("chatStr", "你好")),
                      sb::Obj("Camel").Id(2).With(sb::Comp("ChatElement").Field("chatStr", "再见")),
                      sb::Obj("Export").With(
                          sb::Comp("InitChatExcel").Field("element", sb::Refs({1, 2}))),
                      sb::Obj("Empty").With(sb::Comp("InitChatExcel"))},
            "DH");
    }
    void TearDown() override { SpreadsheetWriter::Install(nullptr); }
    std::shared_ptr<FakeBook> Install(int failAtRow = -1) {
        auto book = std::make_shared<FakeBook>();
        // The factory captures the book by value, so the writers it makes all record into the book
        // returned here.
        SpreadsheetWriter::Install(
            [book, failAtRow] { return std::make_unique<FakeWriter>(book, failAtRow); });
        return book;
    }
    std::filesystem::path Excel() { return folder_.Dir() / "4_Chat" / "Excel" / "DH.xlsx"; }

    savetest::SaveFolder folder_;
};

TEST_F(ChatExportTest, OneRowPerElementInASheetNamedAfterTheSceneReplacingTheFile) {
    std::filesystem::create_directories(Excel().parent_path());
    std::ofstream(Excel()) << "old";
    auto book = Install();
    ASSERT_TRUE(Get<InitChatExcel>("Export")->WriteInfoIntoExcel());
    EXPECT_EQ(book->path, Excel());
    EXPECT_FALSE(book->existedAtCreate) << "the old file goes first";
    EXPECT_EQ(book->sheets, std::vector<std::string>{"DH"});
    using Cells = std::map<std::pair<int, int>, std::string>;
    EXPECT_EQ(book->cells,
              (Cells{{{1, 1}, "Monk"}, {{1, 2}, "你好"}, {{2, 1}, "Camel"}, {{2, 2}, "再见"}}));
    EXPECT_TRUE(book->saved);

    // A fresh book keeps the first export's cells out of this check. An export with no elements
    // still succeeds and gets its sheet.
    auto empty = Install();
    ASSERT_TRUE(Get<InitChatExcel>("Empty")->WriteInfoIntoExcel());
    EXPECT_EQ(empty->sheets, std::vector<std::string>{"DH"});
    EXPECT_TRUE(empty->cells.empty());
}

TEST_F(ChatExportTest, AFailedCellStillSavesAndReportsTheFailure) {
    // Row 2 is Camel's, so the failure comes after Monk's row has been accepted.
    auto book = Install(2);
    EXPECT_FALSE(Get<InitChatExcel>("Export")->WriteInfoIntoExcel());
    EXPECT_TRUE(book->saved);
    EXPECT_TRUE(log_.Contains("failed"));
}

TEST_F(ChatExportTest, WithoutAWriterOrAScreenNothingIsWritten) {
    // No Install call comes first here, so the export must stop before it creates any folder.
    EXPECT_FALSE(Get<InitChatExcel>("Export")->WriteInfoIntoExcel());
    EXPECT_TRUE(log_.Contains("no spreadsheet writer is installed"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Dir() / "4_Chat"));

    EXPECT_FALSE(Get<InitChatExcel>("Export")->CutPic());
    EXPECT_TRUE(log_.Contains("no window backend"));
    const auto pictures = folder_.Dir() / "4_Chat" / "Picture";
    // The picture folder is made before the capture is tried, so it exists, though empty, when the
    // capture fails.
    EXPECT_TRUE(std::filesystem::is_directory(pictures));
    EXPECT_TRUE(std::filesystem::is_empty(pictures));
}

}  // namespace
