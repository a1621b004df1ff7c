/*
 * Builds one .xlsx workbook at a time through libxlsxwriter. Create opens the workbook,
 * AddWorksheet chooses the sheet that SetCell fills, and Save closes the workbook, which is when
 * the library writes the file. AddWorksheet and Save return false without a workbook, SetCell
 * without a sheet.
 */
#include "tools/chatexcel/XlsxSpreadsheetWriter.h"

#include <xlsxwriter.h>

#include <memory>

#include "engine/core/Log.h"

XlsxSpreadsheetWriter::~XlsxSpreadsheetWriter() {
    // A workbook not saved is still released; closing it writes the file.
    if (book_) workbook_close(book_);
}

bool XlsxSpreadsheetWriter::Create(const std::filesystem::path& path) {
    if (book_) workbook_close(book_);
    // The old sheet belonged to the workbook just closed, so the pointer must not outlive it.
    sheet_ = nullptr;
    path_ = path.string();
    book_ = workbook_new(path_.c_str());
    if (!book_) engine::Log::Error("xlsx: cannot start " + path_);
    return book_ != nullptr;
}

bool XlsxSpreadsheetWriter::AddWorksheet(std::string_view name) {
    if (!book_) return false;
    const std::string n(name);
    // Excel limits sheet names (31 characters, no []:*?/\); checked first so
    // a bad name is a clear line rather than a null sheet.
    lxw_error check = workbook_validate_sheet_name(book_, n.c_str());
    if (check != LXW_NO_ERROR) {
        engine::Log::Error("xlsx: bad worksheet name \"" + n + "\": " + lxw_strerror(check));
        return false;
    }
    sheet_ = workbook_add_worksheet(book_, n.c_str());
    return sheet_ != nullptr;
}

// Rows and columns count from 1 here and from 0 in the library: (1, 1) becomes (0, 0), cell A1.
bool XlsxSpreadsheetWriter::SetCell(int row, int column, std::string_view text) {
    if (!sheet_ || row < 1 || column < 1) return false;
    const std::string t(text);
    lxw_error err = worksheet_write_string(sheet_, static_cast<lxw_row_t>(row - 1),
                                           static_cast<lxw_col_t>(column - 1), t.c_str(), nullptr);
    if (err != LXW_NO_ERROR)
        engine::Log::Error(std::string("xlsx: cell not written: ") + lxw_strerror(err));
    return err == LXW_NO_ERROR;
}

bool XlsxSpreadsheetWriter::Save() {
    if (!book_) return false;
    lxw_error err = workbook_close(book_);
    // workbook_close frees the workbook even when it reports an error, so the pointer is cleared
    // either way and the destructor does not close it again.
    book_ = nullptr;
    sheet_ = nullptr;
    if (err != LXW_NO_ERROR)
        engine::Log::Error("xlsx: cannot write " + path_ + ": " + lxw_strerror(err));
    return err == LXW_NO_ERROR;
}

void XlsxSpreadsheetWriter::InstallForGame() {
    SpreadsheetWriter::Install([] { return std::make_unique<XlsxSpreadsheetWriter>(); });
}
