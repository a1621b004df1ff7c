#pragma once

// Helpers shared by the content tests: temporary content folders, tiny media
// files with valid headers, and stepping frames while workers run.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/io/DataFolder.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace qvtest {

inline std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
inline std::string Le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
inline std::string Le16(uint16_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8)};
}
inline std::string Le64(uint64_t v) {
    return Le32(static_cast<uint32_t>(v)) + Le32(static_cast<uint32_t>(v >> 32));
}

// A PNG header (signature and IHDR) followed by filler; pixels are never decoded.
inline std::string Png(int w, int h, size_t filler = 16) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    s += Be32(13) + "IHDR" + Be32(static_cast<uint32_t>(w)) + Be32(static_cast<uint32_t>(h));
    s += std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
    s += std::string(filler, '\x7f');
    return s;
}

// 16-bit mono PCM of `seconds` at `rate`.
inline std::string Wav(double seconds, int rate = 8000) {
    uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
    std::string s = "RIFF" + Le32(36 + data) + "WAVE";
    s += "fmt " + Le32(16) + Le16(1) + Le16(1) + Le32(rate) + Le32(rate * 2) + Le16(2) + Le16(16);
    s += "data" + Le32(data) + std::string(data, '\0');
    return s;
}

// Two Ogg pages: a Vorbis identification header and a last page whose
// granule position gives `samples` per channel.
inline std::string OggVorbis(uint64_t samples, int rate = 44100, int channels = 2) {
    auto page = [](uint8_t type, uint64_t granule, const std::string& packet) {
        std::string p = "OggS";
        p += '\0';
        p += static_cast<char>(type);
        p += Le64(granule) + Le32(1) + Le32(0) + Le32(0);
        p += static_cast<char>(packet.empty() ? 0 : 1);
        if (!packet.empty()) p += static_cast<char>(packet.size());
        return p + packet;
    };
    std::string id = "\x01vorbis" + Le32(0);
    id += static_cast<char>(channels);
    id += Le32(static_cast<uint32_t>(rate)) + Le32(0) + Le32(0) + Le32(0) + "\x01";
    return page(2, 0, id) + std::string(40, '\x55') + page(4, samples, "");
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds and writes a folder's catalog; fails the test on errors.
inline engine::Catalog BuildCatalog(const std::filesystem::path& root) {
    engine::CatalogBuildResult r = engine::CatalogBuilder::Build(root);
    for (const auto& e : r.errors) ADD_FAILURE() << e;
    if (!r.catalog) return {};
    bool changed = false;
    std::string why;
    EXPECT_TRUE(engine::CatalogBuilder::Write(root, *r.catalog, changed, why)) << why;
    return *r.catalog;
}

// A fresh engine plus a temporary content folder and data folder.
class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_);
        engine::DataFolder::SetPath(tmp_ / "data");
    }
    void TearDown() override { engine::DataFolder::SetPath({}); }

    engine::ContentSystem& Content() {
        auto& c = E().Service<engine::ContentSystem>();
        if (c.ContentRoot() != root_) c.SetContentRoot(root_);
        return c;
    }
    void Put(const std::string& rel, const std::string& bytes) { WriteFile(root_ / rel, bytes); }
    std::filesystem::path CacheFile(const std::string& rel) const {
        return tmp_ / "data" / "content-cache" / "files" / rel;
    }

    bool Ready() {
        auto h = Content().Initialise();
        return StepUntilDone(*h) && h->Succeeded();
    }

    TempFolder tmp_{"content"};
    std::filesystem::path root_ = tmp_ / "content";
};

}  // namespace qvtest
