#include "data/UserFileData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/core/AsciiSpace.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Preferences.h"
#include "engine/net/Url.h"

using engine::FileSystem;
using engine::Log;

namespace {

constexpr std::string_view kStartRecord = "start#startData";
constexpr std::string_view kEndRecord = "end#endData";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The read-back check. Equal digests of the two texts are what the format
// asks for; comparing the bytes themselves gives that and more (no
// collision, no bytes folded together) at a fraction of the cost of two
// digests, which were most of a save's own time.
bool ReadsBackAsWritten(std::string_view written, std::string_view readBack) {
    return written == readBack;
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    std::string_view s = engine::TrimAsciiSpace(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    N value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string s = engine::LowerAscii(engine::TrimAsciiSpace(text));
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

std::string FloatText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

// Whether a record can be written so that it reads back as itself.
bool Writable(std::string_view key, std::string_view value) {
    if (key.empty() || key.find('#') != std::string_view::npos ||
        key.find("\r\n") != std::string_view::npos ||
        value.find("\r\n") != std::string_view::npos) {
        Log::Error("UserFileData: key \"" + std::string(key) +
                   "\" refused: keys must be non-empty without \"#\", and no key or value may "
                   "hold a line break");
        return false;
    }
    if (key == UserFileData::dataEndKey) {
        Log::Error("UserFileData: \"end\" is the end record's key and cannot be stored");
        return false;
    }
    return true;
}

}  // namespace

UserFileData& UserFileData::GetInstance() {
    if (!instance_) {
        instance_.reset(new UserFileData());
        instance_->Load();
    }
    return *instance_;
}

void UserFileData::ResetInstance() {
    instance_.reset();
}

UserFileData::UserFileData()
    : filePath(engine::DataFolder::Get() / kFileName),
      filePathTmp(engine::DataFolder::Get() / kTempFileName) {}

void UserFileData::Load() {
    FileSystem& fs = FileSystem::Default();
    allFileData_ = {{dataStartKey, dataStartKeyVal}};
    const FileSystem::Info info = fs.Stat(filePath);
    if (info.kind == FileSystem::Info::Kind::Missing) {
        Log::Info("loadFileToStrinig : NO FIEL:" + filePath.string() + "--创建进入");
        return;
    }
    // Never opened: a FIFO would block the start-up, a device or a huge
    // file could never hold a save.
    if (info.kind != FileSystem::Info::Kind::Regular || info.size > kMaxFileBytes) {
        const char* what = info.kind == FileSystem::Info::Kind::Folder  ? "a folder"
                           : info.kind == FileSystem::Info::Kind::Other ? "not a regular file"
                                                                        : "larger than 64 MiB";
        Log::Error(std::string("UserFileData: the save file is ") + what +
                   " and is not read; starting from an empty store");
        asidePending_ = true;
        asideReason_ = what;
        if (!TryKeepAside(asideReason_))
            Log::Error("UserFileData: it stays where it is and nothing is written over it");
        return;
    }
    std::optional<std::string> text = fs.ReadAll(filePath);
    if (!text) {
        Log::Error("UserFileData: the save file could not be read; starting from an empty store");
        asidePending_ = true;
        asideReason_ = "unreadable";
        TryKeepAside(asideReason_);
        return;
    }
    std::string_view body = *text;
    if (body.starts_with(kUtf8Bom)) body.remove_prefix(kUtf8Bom.size());
    auto records = Parse(body);
    if (!records) {
        Log::Warning(
            "UserFileData: the save file lacks its start or end record; starting from an empty "
            "store");
        asidePending_ = true;
        asideReason_ = "damaged";
        TryKeepAside(asideReason_);
        return;
    }
    for (auto& [key, value] : *records) PutLocked(key, std::move(value));
}

std::optional<std::vector<std::pair<std::string, std::string>>> UserFileData::Parse(
    std::string_view text) {
    if (text.find(kStartRecord) == std::string_view::npos ||
        text.find(kEndRecord) == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> out;
    // A file this store wrote always holds "\r\n"; one without any had its
    // line ends converted on the way (a copy through an editor or git), and
    // read whole as one record it would lose every key.
    std::string_view sep = endLine;
    if (text.find(endLine) == std::string_view::npos) {
        Log::Warning("UserFileData: the save file's lines end in \"\\n\" alone; read as such");
        sep = "\n";
    }
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t next = text.find(sep, pos);
        if (next == std::string_view::npos) next = text.size();
        std::string_view piece = text.substr(pos, next - pos);
        pos = next + sep.size();
        // Splitting at the first "#" keeps a value that holds one whole.
        size_t hash = piece.find(splitStr);
        if (hash == std::string_view::npos) continue;
        std::string_view key = piece.substr(0, hash);
        std::string_view value = piece.substr(hash + 1);
        if (key.empty() || value.empty() || key == dataEndKey) continue;
        auto same = std::find_if(out.begin(), out.end(), [&](auto& r) { return r.first == key; });
        if (same != out.end()) {
            // This store never writes a key twice; the later record wins.
            Log::Warning("UserFileData: key \"" + std::string(key) +
                         "\" repeated in the save file");
            same->second = std::string(value);
        } else {
            out.emplace_back(key, value);
        }
    }
    return out;
}

std::string UserFileData::Serialize(
    const std::vector<std::pair<std::string, std::string>>& records) {
    size_t size = kStartRecord.size() + kEndRecord.size() + 2;
    for (const auto& [key, value] : records) size += key.size() + value.size() + 3;
    std::string out;
    out.reserve(size);
    out += kStartRecord;
    for (const auto& [key, value] : records) {
        if (key == dataStartKey || key == dataEndKey) continue;
        out += endLine;
        out += key;
        out += splitStr;
        out += value;
    }
    out += endLine;
    out += kEndRecord;
    return out;
}

void UserFileData::PutLocked(std::string_view key, std::string value) {
    for (auto& [k, v] : allFileData_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    allFileData_.emplace_back(std::string(key), std::move(value));
}

const std::string* UserFileData::FindLocked(std::string_view key) const {
    for (const auto& [k, v] : allFileData_)
        if (k == key) return &v;
    return nullptr;
}

std::optional<std::string> UserFileData::Lookup(std::string_view key) const {
    std::lock_guard lock(saveLock);
    if (const std::string* v = FindLocked(key)) return *v;
    return std::nullopt;
}

void UserFileData::CopyInIfMissing(std::string_view key, const std::string& value) {
    std::lock_guard lock(saveLock);
    if (!FindLocked(key) && Writable(key, value)) PutLocked(key, value);
}

std::string UserFileData::GetStringForKey(std::string_view key, std::string_view defValue) {
    if (auto v = Lookup(key)) return *v;
    std::string result = engine::Preferences::Instance().GetString(key, defValue);
    CopyInIfMissing(key, result);
    return result;
}

void UserFileData::SetStringForKey(std::string_view key, std::optional<std::string_view> vaule) {
    if (!vaule || !Writable(key, *vaule)) return;
    std::lock_guard lock(saveLock);
    PutLocked(key, std::string(*vaule));
}

bool UserFileData::SaveFile() {
    // One lock for the whole write: the text is built straight from the
    // store, which no one can change meanwhile, so no copy of it is needed.
    std::lock_guard lock(saveLock);
    if (allFileData_.empty()) return false;
    const std::string text = Serialize(allFileData_);

    // A file that already holds these very bytes needs no new copy: a
    // pause and a quit in a row write the same save, and each copy waits
    // for the disk twice. The bytes are compared whole, so a changed or
    // damaged file is written over as ever.
    if (!asidePending_) {
        std::optional<std::string> current = FileSystem::Default().ReadAll(filePath);
        if (current && *current == text) return true;
    }
    if (asidePending_ && !TryKeepAside(asideReason_)) {
        Log::Error(
            "UserFileData: the save file that could not be used was not kept aside; it is not "
            "written over");
        return false;
    }
    for (int attempt = 1; attempt <= kSaveAttempts; ++attempt) {
        if (WriteVerified(text, attempt)) {
            asidePending_ = false;
            return true;
        }
    }
    Log::Error("UserFileData: the save file was not written; the previous save is kept");
    return false;
}

bool UserFileData::WriteVerified(const std::string& text, int attempt) {
    FileSystem& fs = FileSystem::Default();
    const std::string of =
        " (attempt " + std::to_string(attempt) + " of " + std::to_string(kSaveAttempts) + ")";
    // The temporary file reaches the disk and is checked before it takes the
    // save's name in one rename, so an interruption at any byte leaves the
    // old save or the new one whole.
    if (!fs.WriteAllSynced(filePathTmp, text)) {
        Log::Warning("UserFileData: writing the temporary save failed" + of);
        return false;
    }
    std::optional<std::string> back = fs.ReadAll(filePathTmp);
    if (!back || !ReadsBackAsWritten(text, *back)) {
        Log::Warning("UserFileData: the temporary save did not read back as written" + of);
        return false;
    }
    if (!fs.Rename(filePathTmp, filePath)) {
        Log::Warning("UserFileData: replacing the save file failed" + of);
        return false;
    }
    // Without this a power cut could undo the rename; the old save would
    // then be back, whole, but the player's last session lost.
    fs.SyncFolder(filePath.parent_path());
    return true;
}

std::vector<std::string> UserFileData::GetAllKey() const {
    std::vector<std::string> keys;
    std::lock_guard lock(saveLock);
    for (const auto& [key, value] : allFileData_) {
        if (key == dataStartKey) continue;
        Log::Info(key);
        keys.push_back(key);
    }
    return keys;
}

void UserFileData::DeleteFile() {
    {
        std::lock_guard lock(saveLock);
        FileSystem::Default().Delete(filePath);
    }
    // Ends this object: nothing may touch a member after the reset.
    if (instance_.get() == this) instance_.reset();
}

void UserFileData::DeleteForKey(std::string_view key) {
    engine::Preferences& prefs = engine::Preferences::Instance();
    if (prefs.Has(key)) prefs.Delete(key);
    std::lock_guard lock(saveLock);
    std::erase_if(allFileData_, [&](const auto& r) { return r.first == key; });
}

int UserFileData::GetIntForKey(std::string_view key, int defValue) {
    std::optional<std::string> text = Lookup(key);
    if (text) {
        if (auto n = ParseNumber<int>(*text)) return *n;
    }
    int value = engine::Preferences::Instance().GetInt(key, defValue);
    if (!text) CopyInIfMissing(key, std::to_string(value));
    return value;
}

float UserFileData::GetFloatForKey(std::string_view key, float defValue) {
    std::optional<std::string> text = Lookup(key);
    if (text) {
        if (auto n = ParseNumber<float>(*text)) return *n;
    }
    float value = engine::Preferences::Instance().GetFloat(key, defValue);
    if (!text) CopyInIfMissing(key, FloatText(value));
    return value;
}

bool UserFileData::GetBoolForKey(std::string_view key, bool defValue) {
    std::optional<std::string> text = Lookup(key);
    if (text) {
        if (auto b = ParseBool(*text)) return *b;
    }
    // A boolean preference is a whole number, non-zero meaning true.
    bool value = engine::Preferences::Instance().GetInt(key, defValue ? 1 : 0) != 0;
    if (!text) CopyInIfMissing(key, std::string(BoolText(value)));
    return value;
}

void UserFileData::SetIntForKey(std::string_view key, int value) {
    engine::Preferences::Instance().SetInt(key, value);
    SetStringForKey(key, std::to_string(value));
}

void UserFileData::SetFloatForKey(std::string_view key, float value) {
    engine::Preferences::Instance().SetFloat(key, value);
    SetStringForKey(key, FloatText(value));
}

void UserFileData::SetBoolForKey(std::string_view key, bool value) {
    engine::Preferences::Instance().SetInt(key, value ? 1 : 0);
    SetStringForKey(key, BoolText(value));
}

bool UserFileData::KeepFileAside(std::string_view reason) {
    std::lock_guard lock(saveLock);
    asidePending_ = true;
    asideReason_ = reason;
    return TryKeepAside(reason);
}

std::optional<std::filesystem::path> UserFileData::FreeAsideName() const {
    FileSystem& fs = FileSystem::Default();
    const std::filesystem::path folder = filePath.parent_path();
    for (int n = 1; n <= 999; ++n) {
        std::filesystem::path aside = folder / ("userdatar.damaged-" + std::to_string(n) + ".dat");
        // A link counts as taken even when it leads nowhere.
        std::error_code ec;
        if (fs.Exists(aside) || std::filesystem::is_symlink(aside, ec)) continue;
        return aside;
    }
    return std::nullopt;
}

bool UserFileData::TryKeepAside(std::string_view reason) {
    FileSystem& fs = FileSystem::Default();
    std::error_code ec;
    if (!fs.Exists(filePath) && !std::filesystem::is_symlink(filePath, ec)) {
        asidePending_ = false;
        return true;
    }
    std::optional<std::filesystem::path> aside = FreeAsideName();
    if (!aside) {
        Log::Error("UserFileData: no free name to keep the " + std::string(reason) +
                   " save file aside");
        return false;
    }
    // A rename moves a link itself, never what it leads to.
    if (!fs.Rename(filePath, *aside)) {
        Log::Error("UserFileData: the " + std::string(reason) +
                   " save file could not be kept aside");
        return false;
    }
    Log::Warning("UserFileData: the " + std::string(reason) + " save file was kept aside as " +
                 aside->filename().string());
    asidePending_ = false;
    return true;
}

std::optional<std::string> UserFileData::CopyFileAside(std::string_view reason) {
    std::lock_guard lock(saveLock);
    FileSystem& fs = FileSystem::Default();
    std::optional<std::filesystem::path> aside = FreeAsideName();
    std::optional<std::string> bytes;
    if (aside) bytes = fs.ReadAll(filePath);
    if (bytes && fs.WriteAllSynced(*aside, *bytes)) {
        Log::Warning("UserFileData: the " + std::string(reason) +
                     " save file was copied aside as " + aside->filename().string());
        return aside->filename().string();
    }
    if (aside && bytes) fs.Delete(*aside);
    Log::Error("UserFileData: the " + std::string(reason) +
               " save file could not be copied aside; it is moved aside before the next save");
    asidePending_ = true;
    asideReason_ = reason;
    return std::nullopt;
}
