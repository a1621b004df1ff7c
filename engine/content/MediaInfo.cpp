/*
 * Reads picture size and audio format and length straight from file bytes, with no decoder and no
 * state shared between calls. Each reader checks the length and the magic bytes first, then picks
 * numbers at fixed offsets through the small endian helpers, and gives nullopt as soon as
 * something does not fit. PNG stores numbers big-endian; WAV and Ogg store them little-endian.
 */
#include "engine/content/MediaInfo.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Each byte is widened before the shift, because a plain byte promotes to signed int and would not
// fit there when shifted by 24. Bytes 00 00 01 00 give 256 here and 65536 in Le32.
uint32_t Be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t Le32(const unsigned char* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t Le64(const unsigned char* p) {
    return uint64_t{Le32(p)} | (uint64_t{Le32(p + 4)} << 32);
}
// Unsigned view of the bytes: where char is signed, a value such as 0x89 would turn negative and
// spoil the shifts.
const unsigned char* U(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

std::optional<ImageSize> ReadPngSize(std::string_view bytes) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    const unsigned char* p = U(bytes);
    // Length is at 8, type at 12, width at 16 and height at 20, hence the 24-byte minimum; a chunk
    // shorter than 8 bytes cannot hold both sizes.
    if (std::memcmp(p + 12, "IHDR", 4) != 0 || Be32(p + 8) < 8) return std::nullopt;
    uint32_t w = Be32(p + 16), h = Be32(p + 20);
    // PNG limits sizes to 2^31-1; zero is invalid.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<WavInfo> ReadWavInfo(std::string_view bytes) {
    if (bytes.size() < 12) return std::nullopt;
    const unsigned char* p = U(bytes);
    if (std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return std::nullopt;
    WavInfo info;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = p + pos;
        // Kept in 64 bits so that adding the padding byte below cannot wrap a size of 0xffffffff.
        uint64_t size = Le32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            info.channels = Le16(p + body + 2);
            info.sampleRate = static_cast<int>(Le32(p + body + 4));
            byteRate = Le32(p + body + 8);
            info.bitsPerSample = Le16(p + body + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The length needs the byte rate, so a data chunk ahead of the format chunk is
            // refused.
            if (!haveFormat || byteRate == 0 || info.channels == 0) return std::nullopt;
            // A truncated file plays what it holds.
            uint64_t available = bytes.size() - body;
            uint64_t dataSize = size < available ? size : available;
            // At 176400 bytes per second, 88200 bytes last 0.5 seconds.
            info.seconds = static_cast<double>(dataSize) / byteRate;
            return info;
        }
        // An odd size is followed by one padding byte: size 5 moves on by 6.
        pos = body + static_cast<size_t>(size) + (size & 1);  // chunks are word aligned
        if (pos < body) break;                                // overflow
    }
    return std::nullopt;
}

std::optional<OggInfo> ReadOggVorbisInfo(std::string_view bytes) {
    // First page: 27-byte header, segment table, then the identification
    // packet "\x01vorbis", version, channels, rate.
    if (bytes.size() < 28) return std::nullopt;
    const unsigned char* p = U(bytes);
    if (std::memcmp(p, "OggS", 4) != 0) return std::nullopt;
    // One byte per segment follows the 27-byte header, so with one segment the packet starts at 28
    // and 44 bytes are needed.
    size_t segments = p[26];
    size_t packet = 27 + segments;
    if (packet + 16 > bytes.size()) return std::nullopt;
    if (p[packet] != 1 || std::memcmp(p + packet + 1, "vorbis", 6) != 0) return std::nullopt;
    OggInfo info;
    info.channels = p[packet + 11];
    info.sampleRate = static_cast<int>(Le32(p + packet + 12));
    if (info.channels == 0 || info.sampleRate <= 0) return std::nullopt;
    // The last page's granule position is the number of samples per channel.
    for (size_t i = bytes.size() >= 27 ? bytes.size() - 27 : 0;; --i) {
        if (std::memcmp(p + i, "OggS", 4) == 0 && p[i + 4] == 0) {
            uint64_t granule = Le64(p + i + 6);
            // All ones means that no packet ends on this page, so the search goes on towards the
            // front.
            if (granule != ~uint64_t{0}) {
                info.seconds = static_cast<double>(granule) / info.sampleRate;
                return info;
            }
        }
        // The index is unsigned, so the loop must stop before it steps below zero.
        if (i == 0) break;
    }
    return std::nullopt;
}

}  // namespace engine
