#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/SpreadsheetWriter.h"

struct lxw_workbook;
struct lxw_worksheet;

// The game's spreadsheet writer over libxlsxwriter: one .xlsx workbook,
// text cells only.
class XlsxSpreadsheetWriter final : public SpreadsheetWriter {
public:
    XlsxSpreadsheetWriter() = default;
    ~XlsxSpreadsheetWriter() override;
    XlsxSpreadsheetWriter(const XlsxSpreadsheetWriter&) = delete;
    XlsxSpreadsheetWriter& operator=(const XlsxSpreadsheetWriter&) = delete;

    bool Create(const std::filesystem::path& path) override;
    bool AddWorksheet(std::string_view name) override;
    bool SetCell(int row, int column, std::string_view text) override;
    bool Save() override;

    // Makes the game's exports write through this writer.
    static void InstallForGame();

private:
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::string path_;
};
