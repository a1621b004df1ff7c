#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 of `bytes` as 32 lower-case hexadecimal digits. Used only to check that
// a file reads back as written, never for security. Empty when the crypto
// library refuses MD5 (a FIPS-only build); that failure is logged.
std::string Md5Hex(std::string_view bytes);

// Bytes as lower-case hexadecimal digits, two per byte.
std::string LowerHex(const unsigned char* bytes, size_t count);

}  // namespace engine
