/*
 * Picks the folder for persistent data and builds paths inside it. The choice is made anew at each
 * request, while creating the folder is skipped as long as the choice equals the last one that
 * succeeded. File names pass a check on their text alone, so a refusal does not depend on what is
 * on disk.
 */
#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The mutex guards both paths; Get holds it while creating the folder, so a second thread waits
// until the folder is there.
struct State {
    std::mutex mutex;
    DataFolder::Path override;
    DataFolder::Path created;  // the last folder made sure of
};

State& S() {
    static State s;
    return s;
}

// An environment value, when set, non-empty and absolute (relative values of
// XDG variables are to be ignored).
std::optional<DataFolder::Path> AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    DataFolder::Path p(v);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

DataFolder::Path HomeFolder() {
    if (auto home = AbsoluteEnv("HOME")) return *home;
    // Reached when HOME is unset, empty or relative: the user database is asked instead. The
    // result points into storage owned by the C library, so it is copied into a Path at once.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return pw->pw_dir;
    return {};
}

DataFolder::Path Choose(const DataFolder::Path& override) {
    if (!override.empty()) return override;
    // Taken as given: unlike the XDG variable, a relative value is accepted here.
    if (const char* v = std::getenv("QORVADINE_DATA_DIR"); v && *v) return v;
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / "qorvadine";
    DataFolder::Path home = HomeFolder();
    if (home.empty()) {
        Log::Error("no home folder; keeping data in ./qorvadine-data");
        return "qorvadine-data";
    }
    return home / ".local" / "share" / "qorvadine";
}

}  // namespace

DataFolder::Path DataFolder::Get() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Normalized so that two spellings of one folder, such as "a/./b" and "a/b", compare equal
    // below.
    Path p = Choose(s.override).lexically_normal();
    if (p != s.created) {
        std::error_code ec;
        // Owner-only, as the XDG base directory rules ask of a folder we create.
        if (std::filesystem::create_directories(p, ec))
            std::filesystem::permissions(p, std::filesystem::perms::owner_all, ec);
        // Only a success is remembered, so after a failure the next call tries, and logs, again.
        if (ec || !std::filesystem::is_directory(p, ec))
            Log::Error("cannot create the data folder \"" + p.string() + "\"");
        else
            s.created = p;
    }
    return p;
}

void DataFolder::SetPath(const Path& path) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.override = path;
}

std::optional<DataFolder::Path> DataFolder::Join(std::string_view name) {
    return Join(Get(), name);
}

std::optional<DataFolder::Path> DataFolder::Join(const Path& root, std::string_view name) {
    auto refuse = [&](const char* why) -> std::optional<Path> {
        Log::Error("refused file name \"" + std::string(name) + "\": " + why);
        return std::nullopt;
    };
    if (name.empty()) return refuse("empty");
    if (name.find('\0') != std::string_view::npos) return refuse("contains a NUL");
    Path rel(name);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return refuse("absolute");
    // Checked before normalizing, which would fold "a/../b" into "b" and hide the "..".
    for (const Path& part : rel)
        if (part == "..") return refuse("leaves the folder");
    rel = rel.lexically_normal();
    // A name such as "." has passed the checks so far but would give the root itself.
    if (rel.empty() || rel == ".") return refuse("names the folder itself");
    return root / rel;
}

}  // namespace engine
