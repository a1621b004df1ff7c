#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

// Writes one workbook. The game has no spreadsheet library: an editor tool
// installs a factory, and without one nothing is written.
class SpreadsheetWriter {
public:
    using Factory = std::function<std::unique_ptr<SpreadsheetWriter>()>;

    virtual ~SpreadsheetWriter() = default;

    // Starts a workbook that Save writes to `path`.
    virtual bool Create(const std::filesystem::path& path) = 0;
    virtual bool AddWorksheet(std::string_view name) = 0;
    // A text cell of the last added worksheet; rows and columns count from 1.
    virtual bool SetCell(int row, int column, std::string_view text) = 0;
    // Writes the workbook and releases it. Called after a failed step too.
    virtual bool Save() = 0;

    // An empty factory uninstalls.
    static void Install(Factory factory);
    static bool IsInstalled();
    // A fresh writer from the installed factory, or null.
    static std::unique_ptr<SpreadsheetWriter> Make();
};
