/*
 * Runs the chat Excel export end to end: scenes built in memory are written as JSON into a
 * temporary folder, exported to .xlsx workbooks, and checked by searching the XML that unzip
 * prints. Two tests call the exporter in the test process, while the last one starts the built
 * executable to check its exit codes and message. A workbook takes its name from the scene file's
 * stem, so the same name ties the written scene, the export and the lookup together.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SceneBuilder.h"
#include "tests/support/TempFolder.h"
#include "tools/chatexcel/ChatExcelExport.h"

namespace {

namespace fs = std::filesystem;

namespace sb = qvtest::scene;

// A scene with one export listing `lines` chat elements.
std::string Scene(const std::vector<std::pair<std::string, std::string>>& lines) {
    sb::Scene scene;
    std::vector<int> refs;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Ids are index + 1, so three lines get 1, 2 and 3, and the references keep the order of
        // `lines`.
        const int id = static_cast<int>(i) + 1;
        scene.Add(sb::Obj(lines[i].first)
                      .Id(id)
                      .With(sb::Comp("ChatElement").Field("chatStr", lines[i].second)));
        refs.push_back(id);
    }
    return scene
        .Add(sb::Obj("Export").With(sb::Comp("InitChatExcel").Field("element", sb::Refs(refs))))
        .Text();
}

// Output of a shell command; the paths used here hold no quotes.
std::string Shell(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    // A failed popen gives empty text and leaves *status as the caller set it.
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // Reading to end of file comes first: pclose waits for the command, and closing early could
    // cut off one that is still writing.
    int st = pclose(p);
    // -1 stands for a command that did not exit normally, so it cannot be mistaken for an exit
    // code.
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

class ChatExcelTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir_ / "data"); }
    fs::path WriteScene(const std::string& name, const std::string& text) {
        fs::path p = dir_ / (name + ".json");
        // The stream is a temporary, so the file is flushed and closed before the path is handed
        // to the exporter.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    int Export(const fs::path& scene) {
        ChatExcelOptions o;
        o.scene = scene.string();
        o.dataDir = dir_ / "data";
        std::ostringstream out, err;
        int rc = RunChatExcelExport(o, out, err);
        // Error text is accepted only together with a nonzero result; a message beside a 0 fails
        // the test.
        EXPECT_TRUE(err.str().empty() || rc != 0) << err.str();
        return rc;
    }
    fs::path Workbook(const std::string& scene) {
        return dir_ / "data" / "4_Chat" / "Excel" / (scene + ".xlsx");
    }
    std::string Member(const std::string& scene, const char* member) {
        // With -p unzip prints the member's bytes and no file names, so the XML can be searched as
        // it is.
        return Shell("unzip -p '" + Workbook(scene).string() + "' " + member);
    }
    qvtest::TempFolder dir_{"chatexcel"};
};

TEST_F(ChatExcelTest, ExportingTwiceReplacesTheWorkbook) {
    fs::path scene = WriteScene("DH", Scene({{"Monk", "你好"}, {"Camel", "驼铃"}}));
    ASSERT_EQ(Export(scene), 0);
    ASSERT_TRUE(fs::exists(Workbook("DH")));
    EXPECT_NE(Member("DH", "xl/workbook.xml").find(R"(name="DH")"), std::string::npos);
    std::string strings = Member("DH", "xl/sharedStrings.xml");
    for (const char* s : {"Monk", "你好", "Camel", "驼铃"})
        EXPECT_NE(strings.find(s), std::string::npos) << s;
    std::string sheet = Member("DH", "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find(R"(r="A1")"), std::string::npos);
    EXPECT_NE(sheet.find(R"(r="B2")"), std::string::npos);

    // This overwrites DH.json in place, so `scene` still names the right file for the second
    // export.
    WriteScene("DH", Scene({{"Monk", "再会"}}));
    ASSERT_EQ(Export(scene), 0);
    strings = Member("DH", "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("再会"), std::string::npos);
    EXPECT_EQ(strings.find("你好"), std::string::npos) << "the old workbook is gone";
    EXPECT_EQ(Member("DH", "xl/worksheets/sheet1.xml").find(R"(r="A2")"), std::string::npos);
}

TEST_F(ChatExcelTest, AnEmptyListGivesAnEmptyWorksheet) {
    ASSERT_EQ(Export(WriteScene("SY", Scene({}))), 0);
    EXPECT_NE(Member("SY", "xl/workbook.xml").find(R"(name="SY")"), std::string::npos);
    std::string sheet = Member("SY", "xl/worksheets/sheet1.xml");
    // The tag is left open in the search so that both an empty element and a start tag match.
    EXPECT_NE(sheet.find("<sheetData"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("<row"), std::string::npos);
}

TEST_F(ChatExcelTest, CommandLineExportsAndRefusesBadInput) {
    const std::string exe = QV_CHATEXCEL_EXE;
    const std::string data = (dir_ / "data").string();
    // The starting -1 is no expected exit code, so a command that never ran fails the first check.
    int status = -1;
    Shell(exe + " '" + WriteScene("EMS", Scene({{"Guide", "欢迎"}})).string() + "' '" + data +
              "' 2>&1",
          &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(Workbook("EMS")));

    Shell(exe + " 2>&1", &status);
    EXPECT_EQ(status, 2) << "no arguments";
    Shell(exe + " '" + (dir_ / "missing.json").string() + "' '" + data + "' 2>&1", &status);
    EXPECT_EQ(status, 2) << "no such scene";
    std::string out =
        Shell(exe + " '" + WriteScene("Bare", sb::Scene{sb::Obj("x")}.Text()).string() + "' '" +
                  data + "' 2>&1",
              &status);
    // A readable scene without a chat list ends with 1, while missing arguments or a missing scene
    // file end with 2.
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("has no InitChatExcel"), std::string::npos) << out;
}

}  // namespace
