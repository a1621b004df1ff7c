#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qvdev {

// Small file and text helpers shared by the stand-in server's stores.

// Writes `data` to a temporary file beside `target`, flushes it to disk and
// renames it over `target`, so a reader sees the old or the new file, never
// a part of one. Temporary names start with '.', which no stored name does.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data, std::string& why);

// The whole file, or null when it cannot be read (missing, a directory...).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Identifiers (player ids, device ids, codes) shortened for log lines: the
// first two characters and the length, never the whole value.
std::string MaskId(std::string_view id);

// Hex SHA-256 of `text`; identifiers kept on disk only in this form.
std::string Sha256Hex(std::string_view text);

}  // namespace qvdev
