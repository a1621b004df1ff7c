/*
 * Computes SHA-256 through OpenSSL as hex text, in one call with Sha256Hex or in pieces with the
 * Sha256 class, and checks whether a text has that form. In the class, Update calls lead up to one
 * FinishHex; failed_ remembers an earlier failure, so the result is then an empty string.
 */
#include "engine/content/ContentHash.h"

#include <openssl/evp.h>

#include "engine/io/Md5.h"

namespace engine {
namespace {
std::string Hex(const unsigned char* digest, unsigned int len) {
    return LowerHex(digest, len);
}
}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr) != 1 ||
        len != 32)
        return {};
    return Hex(digest, len);
}

Sha256::Sha256() : ctx_(EVP_MD_CTX_new()) {
    auto* ctx = static_cast<EVP_MD_CTX*>(ctx_);
    failed_ = !ctx || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1;
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
}

void Sha256::Update(const void* data, size_t size) {
    if (failed_ || size == 0) return;
    if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data, size) != 1) failed_ = true;
}

std::string Sha256::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (failed_ || EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), digest, &len) != 1 ||
        len != 32) {
        failed_ = true;
        return {};
    }
    // From here Update does nothing and a second FinishHex returns an empty string.
    failed_ = true;  // spent
    return Hex(digest, len);
}

bool IsSha256Hex(std::string_view text) {
    if (text.size() != 64) return false;
    // No branch per digit: digits and letters come in no order, and every
    // catalog entry has a hash to check.
    bool ok = true;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The subtraction wraps to 0..255, so one comparison tests both ends of a range: '/' minus
        // '0' gives 255 and fails. 'A' gives 17 and 224, so upper case is refused.
        ok &=
            (static_cast<unsigned char>(u - '0') <= 9) | (static_cast<unsigned char>(u - 'a') <= 5);
    }
    return ok;
}

}  // namespace engine
