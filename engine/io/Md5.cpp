/*
 * Hashes a byte range with a single OpenSSL call and spells the digest in hexadecimal.
 */
#include "engine/io/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    // Sized for the largest digest OpenSSL can produce; the check on len then insists on the 16
    // bytes of MD5.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr) != 1 ||
        len != 16) {
        Log::Error("MD5 is not available");
        return {};
    }
    return LowerHex(digest, len);
}

std::string LowerHex(const unsigned char* bytes, size_t count) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(2 * count, '0');
    for (size_t i = 0; i < count; ++i) {
        // High half first: 0x3a gives '3', then 'a'.
        out[2 * i] = kHex[bytes[i] >> 4];
        out[2 * i + 1] = kHex[bytes[i] & 0xf];
    }
    return out;
}

}  // namespace engine
