#pragma once

// Header only and free of GoogleTest, so the tool tests and the benchmarks,
// which do not link the harness, make their folders the same way.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace qvtest {

// A fresh, empty folder under the system's temporary folder, removed with all
// it holds when this goes. The name carries the process id and a random part,
// so tests running side by side (ctest -j) never share or remove each other's.
// Without a folder there is nothing to test: failing to make one aborts.
class TempFolder {
public:
    explicit TempFolder(std::string_view tag = "test") {
        std::string tmpl =
            (std::filesystem::temp_directory_path() /
             ("qv-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-XXXXXX"))
                .string();
        if (!::mkdtemp(tmpl.data())) {
            std::perror(("TempFolder: mkdtemp " + tmpl).c_str());
            std::abort();
        }
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

    // Empties the folder again (a test that starts over within itself).
    void Clear() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::filesystem::path path_;
};

}  // namespace qvtest
