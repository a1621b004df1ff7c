/*
 * File and text helpers that keep no state between calls. Writing goes through a temporary file
 * and a rename, reading yields the whole content or nothing, and the two text functions turn
 * identifiers into a short form for logs and a hash for storage.
 */
#include "tools/devserver/DevFiles.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qvdev {

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data, std::string& why) {
    const std::filesystem::path dir = target.parent_path();
    // The temporary file sits in the target's folder because rename cannot cross file systems.
    // mkstemp fills in the XXXXXX in place, so `tmp` then holds the real name.
    std::string tmp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        why = std::string("cannot create a temporary file: ") + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = std::string("write failed: ") + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        // write may take fewer bytes than asked; the loop goes on from there.
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        why = std::string("flush failed: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The data is flushed before this point, so the new name does not appear ahead of its content.
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        why = std::string("rename failed: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself is only durable once the folder is flushed.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets the fail bit on `out`, not on `in`, so it still gives an empty string.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

// "player7" becomes "pl*(7)" and an empty id "*(0)". The length counts bytes, and a byte outside
// printable ASCII shows as '?'.
std::string MaskId(std::string_view id) {
    std::string out;
    for (size_t i = 0; i < id.size() && i < 2; ++i) {
        auto c = static_cast<unsigned char>(id[i]);
        out += (c >= 0x21 && c < 0x7f) ? id[i] : '?';
    }
    return out + "*(" + std::to_string(id.size()) + ")";
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // An empty result means the digest failed; a real one has 64 characters.
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xf];
    }
    return out;
}

}  // namespace qvdev
