#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// SHA-256, the hash of content files and catalogs, as 64 lower-case
// hexadecimal digits. Safe on any thread. Empty only when the crypto library
// fails, which no caller can take for a match.
std::string Sha256Hex(std::string_view bytes);

// The same hash fed piece by piece, for files streamed from the network.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* data, size_t size);
    // The digest of everything fed so far; the object is spent afterwards.
    std::string FinishHex();

private:
    void* ctx_;  // EVP_MD_CTX; kept out of the header
    bool failed_ = false;
};

// True for exactly 64 lower-case hexadecimal digits.
bool IsSha256Hex(std::string_view text);

}  // namespace engine
