#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FileSystem;

// Small typed key-value settings kept in one file of a folder. Values change
// in memory; Save() writes the whole file atomically. A read of a missing key,
// or of a key holding another type, gives the caller's default. A damaged file
// is logged and read as empty. Main thread only.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // Over `folder` (created by the caller) and `fs`, which must outlive the
    // store. Reads the file now.
    Preferences(std::filesystem::path folder, FileSystem& fs);

    // The process-wide store over the data folder and FileSystem::Default(),
    // loaded on first use.
    static Preferences& Instance();
    // Drops the process-wide store unsaved; the next Instance() reads the file
    // again (tests, or after the data folder changed).
    static void ResetInstance();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool Has(std::string_view key) const;
    void Delete(std::string_view key);

    // Writes every key; false (logged) when the file could not be replaced,
    // in which case the previous file is left as it was.
    bool Save();

    const std::filesystem::path& FilePath() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    const T* Find(std::string_view key) const;
    void Load();

    std::filesystem::path file_;
    FileSystem& fs_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
