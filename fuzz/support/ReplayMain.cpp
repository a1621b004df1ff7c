// The ordinary build's driver of the fuzz targets: `fuzz_replay TARGET
// PATH...` feeds the target every file of the folders (or the files) named,
// in name order, so its seed corpus runs as a test under the sanitizer build.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ReplayTargets.h"

int main(int argc, char** argv) {
    const ReplayTarget* target = nullptr;
    for (const ReplayTarget& t : kReplayTargets)
        if (argc > 1 && std::string(argv[1]) == t.name) target = &t;
    if (!target) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET PATH...; targets:\n");
        for (const ReplayTarget& t : kReplayTargets) std::fprintf(stderr, "  %s\n", t.name);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            for (const auto& e : std::filesystem::directory_iterator(p, ec))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "replay: no input files\n");
        return 1;
    }
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", f.c_str());
            return 1;
        }
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::fprintf(stderr, "replay: %s (%zu bytes)\n", f.filename().c_str(), bytes.size());
        target->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replay: %zu inputs, no finding\n", files.size());
    return 0;
}
