/*
 * Keeps an identifier stable across runs by reading it from a file, or by making and saving one
 * when the file has no usable text. LoadOrCreate() drives the rest: it trims and checks what it
 * reads, and falls back to MakeRandom(). The length and alphabet that IsValid() accepts must match
 * what MakeRandom() writes, or each start would replace the id.
 */
#include "engine/system/StoredId.h"

#include <sys/random.h>

#include <chrono>
#include <cstdint>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

constexpr size_t kIdBytes = 16;

// Trailing white space is allowed so that a hand-edited file still reads.
std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() &&
           (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::string StoredId::MakeRandom() {
    uint8_t bytes[kIdBytes];
    size_t got = 0;
    while (got < kIdBytes) {
        // getrandom may deliver fewer bytes than asked, so the loop continues behind those already
        // filled.
        ssize_t n = ::getrandom(bytes + got, kIdBytes - got, 0);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got < kIdBytes) {
        // Only a kernel without getrandom gets here; an id need not be secret,
        // just unlikely to repeat.
        Log::Warning("system random source unavailable; id made from the clock");
        std::mt19937_64 gen(static_cast<uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        // Overwrites the whole array, including bytes a partial read had filled.
        for (auto& b : bytes) b = static_cast<uint8_t>(gen());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(kIdBytes * 2);
    for (uint8_t b : bytes) {
        // High half first, so the byte 0x3f becomes "3f" and 16 bytes become 32 digits.
        id.push_back(kHex[b >> 4]);
        id.push_back(kHex[b & 0xf]);
    }
    return id;
}

bool StoredId::IsValid(std::string_view id) {
    if (id.size() != kIdBytes * 2) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string StoredId::LoadOrCreate(const std::filesystem::path& file, FileSystem& fs,
                                   std::string_view what) {
    // A missing file skips the damage warning, since that is the normal first run.
    if (fs.Exists(file)) {
        if (auto text = fs.ReadAll(file)) {
            std::string_view id = TrimEnd(*text);
            // `id` is a view into `text`, so it is copied before `text` goes out of scope.
            if (IsValid(id)) return std::string(id);
        }
        Log::Warning(std::string(what) + " file is damaged; making a new " + std::string(what));
    }
    std::string id = MakeRandom();
    if (!fs.Replace(file, id))
        Log::Error(std::string(what) + " not saved; it will change at the next start");
    return id;
}

}  // namespace engine
