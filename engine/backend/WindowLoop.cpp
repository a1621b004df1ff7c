#include "engine/backend/WindowLoop.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Built by the same build as the executable, into the same folder.
constexpr const char* kModuleFile = "qorvadine-window.so";

}  // namespace

std::unique_ptr<WindowLoop> WindowLoop::Load(std::string& error) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "the executable's folder is unknown (" + ec.message() + ")";
        return nullptr;
    }
    // An absolute path: dlopen then searches no folder a user could change.
    const std::filesystem::path module = exe.parent_path() / kModuleFile;
    // The module stays loaded for the process: its code runs until exit.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : module.string() + ": cannot be loaded";
        return nullptr;
    }
    auto* create =
        reinterpret_cast<decltype(&QvCreateWindowLoop)>(dlsym(handle, QV_WINDOW_LOOP_ENTRY));
    if (!create) {
        error = module.string() + ": no " QV_WINDOW_LOOP_ENTRY;
        return nullptr;
    }
    return std::unique_ptr<WindowLoop>(create());
}

}  // namespace engine
