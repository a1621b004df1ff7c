#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small key-value store kept in one text file of the persistent data
// folder; the game keeps the save JSON in it under "LocalSaveStruct". The
// file is read once, when the store is created, and written whole only by
// SaveFile.
//
// File format (UTF-8, no byte-order mark): records "key#value" joined by
// "\r\n", no separator after the last; the first record is
// "start#startData", the last "end#endData". A file lacking either marker
// counts as damaged. A record splits at its first "#", so a value may hold
// "#" (older readers cut such a value at it; the save JSON never holds one).
// Keys must not be empty or hold "#"; no key or value may hold "\r\n".
class UserFileData {
public:
    static constexpr const char* kFileName = "userdatar.dat";
    static constexpr const char* kTempFileName = "userdataTmpr.dat";
    static constexpr const char* endLine = "\r\n";
    static constexpr char splitStr = '#';
    static constexpr const char* dataStartKey = "start";
    static constexpr const char* dataStartKeyVal = "startData";
    static constexpr const char* dataEndKey = "end";
    static constexpr const char* dataEndKeyVal = "endData";
    // Verified writes attempted by one SaveFile before it gives up.
    static constexpr int kSaveAttempts = 3;
    // A save file above this size is never read (a real one is well below
    // a megabyte).
    static constexpr uint64_t kMaxFileBytes = uint64_t{64} << 20;

    // The run's store, created and loaded on first use. It never fails: a
    // missing, unreadable or damaged file gives a store holding only the
    // start record, and a file that could not be used is moved aside. What
    // stands at the save's name and is not a regular file (a folder, a FIFO,
    // a device, a link to one), or is larger than kMaxFileBytes, is never
    // opened.
    static UserFileData& GetInstance();
    // Drops the store unsaved; the next GetInstance() reads the file again
    // (tests, or after the data folder changed).
    static void ResetInstance();

    // The stored value. A key not in the store is taken from the preferences
    // store (the caller's default when absent there) and copied in.
    std::string GetStringForKey(std::string_view key, std::string_view defValue);
    // An absent value changes nothing. The file is not written.
    void SetStringForKey(std::string_view key, std::optional<std::string_view> vaule);

    // Writes the whole store: the text goes to the temporary file, is read
    // back and compared byte for byte, and only then replaces the save file
    // atomically and durably (the folder is flushed after the rename). A failed attempt is logged
    // and retried; true only once the save file holds the new text. On false the previous save file
    // is untouched. A save file that is to be kept aside and could not be yet is moved aside first;
    // while that fails, nothing is written over it.
    bool SaveFile();

    // Every key but "start", in store order; each is also logged.
    std::vector<std::string> GetAllKey() const;
    // Deletes the save file and ends the store; the next GetInstance() builds
    // an empty one. The temporary file and the preferences are left alone.
    // The store must not be used after this call.
    void DeleteFile();
    // Deletes the preference of that name and the key.
    void DeleteForKey(std::string_view key);

    // Typed values: the store's text when it reads as the type ("True" and
    // "False" for booleans), else the preference of that name with the
    // caller's default; a key missing from the store gets that value copied
    // in. The setters write the preference and the text.
    int GetIntForKey(std::string_view key, int defValue);
    float GetFloatForKey(std::string_view key, float defValue);
    bool GetBoolForKey(std::string_view key, bool defValue);
    void SetIntForKey(std::string_view key, int value);
    void SetFloatForKey(std::string_view key, float value);
    void SetBoolForKey(std::string_view key, bool value);

    // Moves the save file to a new name beside it ("userdatar.damaged-N.dat")
    // so that a fresh save never overwrites progress that could not be read.
    // Logs the outcome; a missing file needs nothing.
    bool KeepFileAside(std::string_view reason);
    // Copies the save file to such a name and flushes the copy, leaving the
    // save in place: for a save that read only in part, whose readable
    // members the game goes on with. Gives the copy's file name; when the
    // copy fails the file is moved aside before the next write instead.
    std::optional<std::string> CopyFileAside(std::string_view reason);

    const std::filesystem::path& FilePath() const { return filePath; }
    const std::filesystem::path& TempFilePath() const { return filePathTmp; }

    // The file text of a store (start record first, end record appended).
    static std::string Serialize(const std::vector<std::pair<std::string, std::string>>& records);
    // The records of a file text; nullopt when a marker is missing.
    static std::optional<std::vector<std::pair<std::string, std::string>>> Parse(
        std::string_view text);

    UserFileData(const UserFileData&) = delete;
    UserFileData& operator=(const UserFileData&) = delete;

private:
    UserFileData();
    void Load();
    // Inserts or replaces under the lock held by the caller.
    void PutLocked(std::string_view key, std::string value);
    const std::string* FindLocked(std::string_view key) const;
    // The value if the key exists; the lock is taken inside.
    std::optional<std::string> Lookup(std::string_view key) const;
    // Copies `value` in when the key is still missing.
    void CopyInIfMissing(std::string_view key, const std::string& value);
    bool TryKeepAside(std::string_view reason);
    std::optional<std::filesystem::path> FreeAsideName() const;
    bool WriteVerified(const std::string& text, int attempt);

    static inline std::unique_ptr<UserFileData> instance_;

    // Insertion order is the file's record order; a handful of keys, so a
    // list is enough.
    std::vector<std::pair<std::string, std::string>> allFileData_;
    std::filesystem::path filePath;
    std::filesystem::path filePathTmp;
    // A save file exists that could not be read; it is kept aside before
    // anything replaces it.
    bool asidePending_ = false;
    std::string asideReason_;  // for the log: "unreadable", "damaged", ...
    mutable std::mutex saveLock;
};
