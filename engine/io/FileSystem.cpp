#include "engine/io/FileSystem.h"

#include "engine/io/RealFileSystem.h"

namespace engine {
namespace {

FileSystem* installed = nullptr;

}  // namespace

FileSystem::Path FileSystem::ReplaceTempPath(const Path& path) {
    Path tmp = path;
    tmp += ".tmp";
    return tmp;
}

FileSystem& FileSystem::Default() {
    static RealFileSystem real;
    return installed ? *installed : real;
}

void FileSystem::SetDefault(FileSystem* fs) {
    installed = fs;
}

}  // namespace engine
