#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Facts read from the headers of media files without decoding them. All
// functions take the file's bytes and never read past them.

struct ImageSize {
    int width = 0;
    int height = 0;
};
// Width and height from a PNG's IHDR chunk.
std::optional<ImageSize> ReadPngSize(std::string_view bytes);

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;
};
// The format chunk and the length of the data chunk of a RIFF WAVE file.
std::optional<WavInfo> ReadWavInfo(std::string_view bytes);

struct OggInfo {
    int channels = 0;
    int sampleRate = 0;
    double seconds = 0;
};
// Channels and rate from an Ogg Vorbis identification header; the length
// from the granule position of the last page.
std::optional<OggInfo> ReadOggVorbisInfo(std::string_view bytes);

}  // namespace engine
