#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The persistent data folder: where the save, the preferences and downloaded
// content live. Chosen in this order: the path given to SetPath (the app's
// --data-dir), the environment variable QORVADINE_DATA_DIR,
// $XDG_DATA_HOME/qorvadine, ~/.local/share/qorvadine. Created on first use.
class DataFolder {
public:
    using Path = std::filesystem::path;

    // The folder, created if missing (a failure is logged; the path is
    // returned anyway so callers fail on their own operation).
    static Path Get();
    // Overrides the folder for the rest of the run; an empty path goes back
    // to the environment's choice.
    static void SetPath(const Path& path);

    // `name` inside the folder. Game code passes relative names ("a.dat",
    // "cache/b.bin"); an empty or absolute name, or one with a ".." part, is
    // logged and refused so that no name can reach outside the folder.
    static std::optional<Path> Join(std::string_view name);
    // The same rule under any root.
    static std::optional<Path> Join(const Path& root, std::string_view name);
};

}  // namespace engine
